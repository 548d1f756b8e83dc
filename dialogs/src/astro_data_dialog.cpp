#include "dialogs/astro_data_dialog.h"

#include "resources/translate.h"

namespace dialogs {

using platform::ControlKind;

const std::array<int, almanac::kSnapshotSlots>& SnapshotControlIds() {
  static constexpr std::array<int, almanac::kSnapshotSlots> kIds = {8000, 8001, 8002, 8017, 8003, 8007, 8008, 8006, 8004,
                                                           8005, 8010, 8011, 8012, 8013, 8014, 8015, 8016, 8009};
  return kIds;
}

const platform::DialogTemplate& AstroDetailsTemplate() {
  // 80 characters of mixed text take about 575 px at Qt's default 9-point sans (digits
  // 7.6 px, letters less): the top lines, where a long city name can reach 80
  // characters, are 620 px wide, the group lines 580 px beside the 44 px pictures (their
  // fixed formats stay under 72 characters).
  static const platform::DialogTemplate t = [] {
    constexpr int kWidth = 660, kLine = 20;
    constexpr int kTop = 10, kSunTop = kTop + 4 * kLine + 6, kGroupHeight = 24 + 7 * kLine + 12;
    // The Moon's group has an eighth line, the next eclipse; the night's dark hours stand under it.
    constexpr int kMoonGroupHeight = kGroupHeight + kLine;
    constexpr int kMoonTop = kSunTop + kGroupHeight + 8, kDarkTop = kMoonTop + kMoonGroupHeight + 6;
    constexpr int kButtonsTop = kDarkTop + kLine + 8;
    platform::DialogTemplate d{"ASTRO_DETAILS", TR_NOOP("Astronomical Data"), kWidth, kButtonsTop + 30 + 14, {}};
    auto add = [&d](platform::ControlSpec c) { d.controls.push_back(std::move(c)); };
    add({kAstroSunGroup, ControlKind::GroupBox, TR_NOOP("Sun"), {10, kSunTop, kWidth - 10, kSunTop + kGroupHeight}});
    add({kAstroSunPicture, ControlKind::Picture, "sun_1444", {18, kSunTop + 24, 62, kSunTop + 68}});
    d.controls.back().description = TR_NOOP("Picture of the Sun");
    add({kAstroMoonGroup, ControlKind::GroupBox, TR_NOOP("Moon"), {10, kMoonTop, kWidth - 10, kMoonTop + kMoonGroupHeight}});
    add({kAstroMoonPicture, ControlKind::Picture, "moon_1555", {18, kMoonTop + 24, 62, kMoonTop + 68}});
    d.controls.back().description = TR_NOOP("Picture of the Moon");
    // The eighteen lines in slot order (the order of creation), each at its line.
    for (const int id : SnapshotControlIds()) {
      platform::Rect place;
      if (id == 8000 || id == 8001 || id == 8002 || id == 8017) {
        const int row = id == 8017 ? 3 : id - 8000;
        place = {20, kTop + row * kLine, kWidth - 20, kTop + (row + 1) * kLine};
      } else {
        const bool sunLine = id <= 8009;
        const int row = id - (sunLine ? 8003 : 8010);
        const int top = (sunLine ? kSunTop : kMoonTop) + 22 + row * kLine;
        place = {66, top, kWidth - 14, top + kLine};
      }
      add({id, ControlKind::Static, "", place, 80, false, true});
    }
    const int eclipseTop = kMoonTop + 22 + 7 * kLine;
    add({kAstroNextEclipse, ControlKind::Static, "", {66, eclipseTop, kWidth - 14, eclipseTop + kLine}, 80, false,
         true});
    add({kAstroDarkLine, ControlKind::Static, "", {20, kDarkTop, kWidth - 20, kDarkTop + kLine}, 80, false, true});
    const int x0 = (kWidth - (5 * 90 + 4 * 20)) / 2;
    add({kAstroHelp, ControlKind::Button, TR_NOOP("Help"), {x0, kButtonsTop, x0 + 90, kButtonsTop + 30}});
    add({kAstroCancel, ControlKind::Button, TR_NOOP("Cancel"), {x0 + 110, kButtonsTop, x0 + 200, kButtonsTop + 30}});
    add({kAstroOk, ControlKind::DefaultButton, TR_NOOP("OK"), {x0 + 220, kButtonsTop, x0 + 310, kButtonsTop + 30}});
    add({kAstroPrint, ControlKind::Button, TR_NOOP("Print"), {x0 + 330, kButtonsTop, x0 + 420, kButtonsTop + 30}});
    add({kAstroNightChart, ControlKind::Button, TR_NOOP("&Night Chart"), {x0 + 440, kButtonsTop, x0 + 530, kButtonsTop + 30}});
    return d;
  }();
  return t;
}

}  // namespace dialogs
