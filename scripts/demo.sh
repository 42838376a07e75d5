#!/bin/sh
# A short demonstration of the tools on the sample files of examples/.
set -e
bin=$1
"$bin/../test-bin/example_directives"
show() {
  printf '\n$ %s\n' "$*"
  "$@"
}
echo "Ledgra: the tools at work on the sample files in examples/"
show "$bin/ZvTU2" names.tu
echo "--- names.out (customer name, state and balance cut from customers.txt):"
cat names.out
