#pragma once
// Finding texts that do not fit: every shown label, button, check box, radio button and
// group box title of a window whose text is wider or taller than the room the style
// gives it, runs into another text, or whose widget reaches outside the widget holding it.

#include <QWidget>

#include <string>
#include <vector>

namespace test {

// One line per cut text: "Cancel (push button): needs 96 x 16, room 70 x 20".
std::vector<std::string> ClippedTexts(const QWidget& window);

// Lengthens every word of ASCII letters by about 40% (repeating its first letters):
// a made-up language longer than German, for the fitting's tests.
std::string Lengthened(const std::string& text);

}  // namespace test
