# The proposal of the menu before the tuplet scripts came, marked read-only by the user: it is
# the checker's own, but a read-only file is never replaced, and nothing else is written.
cp "$(dirname "$0")/expected-files/KiteLuaMenuLayout.proposed.txt" .
chmod a-w KiteLuaMenuLayout.proposed.txt
