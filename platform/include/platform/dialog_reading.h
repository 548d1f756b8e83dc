#pragma once
// How a dialog built from a template is read and walked: its texts in the user's
// language, the order of its controls as the eye reads them (for Tab), and the name a
// screen reader gives each field.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform {

// The template as the user reads it: the caption and every control's text, name and
// description in the current language (resources::Tr; a text the catalogue lacks stays
// as it is). A picture's text names its file and an edit's text is a value: both stay.
// The real platform shows this; the fakes record the template as given (English).
DialogTemplate TranslatedTemplate(const DialogTemplate& dialogTemplate);

// The template's controls (their indexes) in reading order: rows from the top, within a
// row the columns from the left, a group box's controls together where the box stands.
// A row or column is a band of controls that no other control crosses.
std::vector<size_t> ReadingOrder(const DialogTemplate& dialogTemplate);

// The name of a field (an edit or a list; "" for other controls): its own name when the
// template gives one, else the label on its left in the same row, else the label just
// above it, else the title of the group box around it. Mnemonic marks and a closing
// colon are left out ("City:" names the city field "City").
std::string FieldName(const DialogTemplate& dialogTemplate, size_t index);
// The label (its index) that names a field by that rule, or -1: a screen reader's
// "labelled by".
int FieldLabel(const DialogTemplate& dialogTemplate, size_t index);

}  // namespace platform
