#!/bin/sh
# Starts the menu shell Ledgra in the current directory (examples/); the
# argument is the folder of the built programs.
exec "$1/Ledgra"
