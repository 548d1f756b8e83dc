#pragma once
// Marks a source text for the translation catalogue where it stands in a table; the code
// that shows the text translates it (resources/translate.h). The calendar itself gives
// English: its texts also go into machine-readable output.

#ifndef TR_NOOP
#define TR_NOOP(text) text
#endif
