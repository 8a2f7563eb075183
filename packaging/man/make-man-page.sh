#!/bin/sh
# Writes a program's manual page from its --help (help2man) and the sections
# of its include file; a program with subcommands gets each one's --help too.
#   make-man-page.sh PROGRAM OUTPUT VERSION SUMMARY INCLUDE
set -eu
program=$1 output=$2 version=$3 summary=$4 include=$5
name=$(basename "$program")
# Run by its name, so the usage lines show what a user types.
PATH=$(dirname "$program"):$PATH
export PATH

extra=$(mktemp)
trap 'rm -f "$extra"' EXIT
includes="--include=$include"
subcommands=$("$name" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
if [ -n "$subcommands" ]; then
  # First, so that the subcommands come before the include's other sections.
  includes="--include=$extra $includes"
  echo '[SUBCOMMANDS]' >"$extra"
  for sub in $subcommands; do
    printf '.SS "%s %s"\n.nf\n' "$name" "$sub"
    # Verbatim text: backslashes printed as such, no line read as a request.
    "$name" "$sub" --help | sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
    printf '.fi\n'
  done >>"$extra"
fi

# shellcheck disable=SC2086 # $includes holds one or two options
help2man --no-info --no-discard-stderr --version-string="$version" --name="$summary" \
  $includes --output="$output" "$name"
