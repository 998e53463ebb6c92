#!/usr/bin/env python3
"""Lists the tests of a CTest run that did not run, one line each, with the reason each gave.

Reads the JUnit file that `ctest --output-junit` wrote. A GoogleTest test that skips itself
writes "<file>:<line>: Skipped" and then its reason, up to its "[  SKIPPED ]" line; a test that
CTest did not start has CTest's own word for it.
"""
import sys
import xml.etree.ElementTree as ElementTree

NOT_RUN = ("notrun", "disabled")


def reason_of(output):
    """The reason a GoogleTest test gave for skipping itself, on one line; '' when none."""
    lines = output.splitlines()
    for at, line in enumerate(lines):
        if line.endswith(": Skipped"):
            reason = []
            for following in lines[at + 1:]:
                if following.startswith("[  SKIPPED ]") or following == "Google Test trace:":
                    break
                reason.append(following.strip())
            return " ".join(part for part in reason if part)
    return ""


def main(junit_file):
    try:
        cases = ElementTree.parse(junit_file).getroot().iter("testcase")
    except (OSError, ElementTree.ParseError) as error:
        print(f"The tests that did not run cannot be listed: {error}", file=sys.stderr)
        return 1
    not_run = []
    for case in cases:
        if case.get("status") not in NOT_RUN:
            continue
        reason = reason_of(case.findtext("system-out") or "")
        if not reason:
            skipped = case.find("skipped")
            word = skipped.get("message") if skipped is not None else ""
            reason = f"no reason given ({word or case.get('status')})"
        not_run.append(f"  {case.get('name')}: {reason}")
    if not_run:
        print("\nWhy these tests did not run:")
        print("\n".join(not_run))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} <ctest JUnit file>", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
