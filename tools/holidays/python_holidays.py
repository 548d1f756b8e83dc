#!/usr/bin/python3
# The holiday checker's second reference: Debian's python3-holidays, printed as
#   YYYY-MM-DD<TAB>name
# one name a line (a day the package names twice, "Anzac Day, Easter Monday", gives two).
#
#   python_holidays.py CLASS PROVINCE|- FIRST_YEAR LAST_YEAR
import re
import sys

import holidays

cls, prov, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
kwargs = {} if prov == "-" else {"prov": prov}
days = getattr(holidays, cls)(years=range(first, last + 1), **kwargs)
for day, names in sorted(days.items()):
    # Names of one day are joined by ", "; "Martin Luther King, Jr. Day" is one name.
    for name in re.split(r", (?!Jr\.)", names):
        print(f"{day.isoformat()}\t{name}")
