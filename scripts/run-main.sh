#!/bin/sh
# Starts the suite's main program in the current directory (examples/).
# Until the full-screen shell is built, it shows the tools at work instead.
bin=$1
if [ -x "$bin/Ledgra" ]; then
  exec "$bin/Ledgra"
fi
exec "$(dirname "$0")/demo.sh" "$bin"
