#include "shell/month_colours.h"

namespace shell {

const MonthColours& LightMonthColours() {
  // Red and grey a shade deeper than pure red (4.0:1 on white) and middle grey (3.9:1),
  // so that weekends and the neighbouring months read at 4.5:1.
  static constexpr MonthColours kLight{
      .grid = platform::kWhite,
      .text = platform::kBlack,
      .line = platform::kBlack,
      .header = platform::kLightGrey,
      .otherMonth = {112, 112, 112},
      .weekend = {215, 0, 0},
      .week = {0, 0, 255},
      .today = {255, 255, 128},
      .todayText = {0, 0, 255},
      .phase = {0, 128, 128},
      .band = {255, 255, 128},
      .eventBand = {0, 255, 128},
      .bandText = platform::kBlack,
      .watch = platform::kBlack,
      .watchText = platform::kWhite,
  };
  return kLight;
}

const MonthColours& DarkMonthColours() {
  // Light shades of the same hues on a near-black grid; the bands keep their yellow and
  // green as deep tones under light text.
  static constexpr MonthColours kDark{
      .grid = {30, 30, 30},
      .text = {235, 235, 235},
      .line = {160, 160, 160},
      .header = {70, 70, 70},
      .otherMonth = {150, 150, 150},
      .weekend = {255, 115, 115},
      .week = {125, 165, 255},
      .today = {60, 58, 0},
      .todayText = {140, 180, 255},
      .phase = {70, 200, 200},
      .band = {64, 60, 0},
      .eventBand = {0, 80, 40},
      .bandText = {245, 245, 200},
      .watch = platform::kBlack,
      .watchText = platform::kWhite,
  };
  return kDark;
}

}  // namespace shell
