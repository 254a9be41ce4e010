# The list and the plug-in folder of --propose's scenario of a folder the user may not write to.
# shellcheck source=../propose-beside-a-layout-in-a-folder-you-cannot-write/setup.sh
source "$(dirname "$0")/../propose-beside-a-layout-in-a-folder-you-cannot-write/setup.sh"
