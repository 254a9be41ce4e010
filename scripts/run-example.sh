#!/usr/bin/env bash
# The main job, without Finale: builds everything, then runs the plug-in in the native host on
# the bundled Finale-like menu bar. First as on a first start of Finale (no layout file: the
# plug-in asks, the answer is Yes, the proposed template is saved and applied at once), then as
# on a later start, with the bundled layout file in place of the template.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

host=build/native/menuhost
plugin_dir=$(mktemp -d)
trap 'rm -rf "$plugin_dir"' EXIT

section() { printf '\n===== %s =====\n' "$1"; }

section "The menu bar before (examples/FinaleMenu.txt; no layout file, the question answered No)"
"$host" --menu examples/FinaleMenu.txt --plugin-dir "$plugin_dir" --answer no

section "First start: no layout file; answered Yes and saved the proposed template"
"$host" --menu examples/FinaleMenu.txt --plugin-dir "$plugin_dir" --answer yes --save-as-proposed

section "The template that was written ($plugin_dir/KiteLuaMenuLayout.txt)"
cat "$plugin_dir/KiteLuaMenuLayout.txt"

section "Next start, with examples/KiteLuaMenuLayout.txt as the layout file"
cp examples/KiteLuaMenuLayout.txt "$plugin_dir/KiteLuaMenuLayout.txt"
"$host" --menu examples/FinaleMenu.txt --plugin-dir "$plugin_dir"
