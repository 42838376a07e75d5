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
show "$bin/ZvJoin2" orders.jn
echo  # the join's progress text has no line end of its own
echo "--- orders-names.out (each order of orders.txt with its customer's name):"
cat orders-names.out
show "$bin/ZvRW2" customers.rw
echo "--- customers.rep (customers.txt as a paged report):"
cat customers.rep
