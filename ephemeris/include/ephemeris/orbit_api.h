#pragma once
// ephemeris/: the ephemeris library, one source built twice (liborbit_fp.so in hardware
// floating point rounded to the 6-byte real, liborbit_sw.so in the software real), with
// the headers its callers bind it by. Uses the standard library only.
//
// The typed facade over a loaded ephemeris build: one pointer per export, bound once
// by name when the build is loaded (platform::OrbitLibrary). Callers reach the
// library only through this table, so both builds are used the same way.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "ephemeris/orbit_signatures.h"

namespace orbit {

struct Api {  // in the order of the historical ordinals, then the later exports
  EPHEMERISTIME_t* EPHEMERISTIME = nullptr;
  GREGTOJUL_t* GREGTOJUL = nullptr;
  JULTOGREG_t* JULTOGREG = nullptr;
  CALCNEXTMOONPHASES_t* CALCNEXTMOONPHASES = nullptr;
  CALCMOONSFRACTION_t* CALCMOONSFRACTION = nullptr;
  LOCAL_TIME_t* LOCAL_TIME = nullptr;
  FIRSTEQUINOX_t* FIRSTEQUINOX = nullptr;
  FLMOON_t* FLMOON = nullptr;
  RISEANDSET_t* RISEANDSET = nullptr;
  DATEDIFFERENCE_t* DATEDIFFERENCE = nullptr;
  ASTROEXTRAS_t* ASTROEXTRAS = nullptr;
  ASTROEXTRAS2_t* ASTROEXTRAS2 = nullptr;
  MOONS_ANGLE_t* MOONS_ANGLE = nullptr;
  NOWTIMES_t* NOWTIMES = nullptr;
  NEXTGIVENPHASE_t* NEXTGIVENPHASE = nullptr;
  WEP_t* WEP = nullptr;
  MOONTOPOCENTRIC_t* MOONTOPOCENTRIC = nullptr;
  // after the historical table
  LUNARECLIPSE_t* LUNARECLIPSE = nullptr;
  SOLARECLIPSE_t* SOLARECLIPSE = nullptr;
  DAYEVENTS_t* DAYEVENTS = nullptr;
};

// Each bound export: the name it is looked up by and how its pointer is stored.
struct ApiEntry {
  std::string_view name;
  void (*bind)(Api& api, void* address);
};

namespace detail {
template <auto Member>
void BindSlot(Api& api, void* address) {
  // dlsym hands out object pointers; POSIX guarantees they convert to function pointers.
  api.*Member = reinterpret_cast<std::remove_reference_t<decltype(api.*Member)>>(address);
}
}  // namespace detail

inline constexpr std::array<ApiEntry, 20> kApiEntries = {{
    {"EPHEMERISTIME", &detail::BindSlot<&Api::EPHEMERISTIME>},
    {"GREGTOJUL", &detail::BindSlot<&Api::GREGTOJUL>},
    {"JULTOGREG", &detail::BindSlot<&Api::JULTOGREG>},
    {"CALCNEXTMOONPHASES", &detail::BindSlot<&Api::CALCNEXTMOONPHASES>},
    {"CALCMOONSFRACTION", &detail::BindSlot<&Api::CALCMOONSFRACTION>},
    {"LOCAL_TIME", &detail::BindSlot<&Api::LOCAL_TIME>},
    {"FIRSTEQUINOX", &detail::BindSlot<&Api::FIRSTEQUINOX>},
    {"FLMOON", &detail::BindSlot<&Api::FLMOON>},
    {"RISEANDSET", &detail::BindSlot<&Api::RISEANDSET>},
    {"DATEDIFFERENCE", &detail::BindSlot<&Api::DATEDIFFERENCE>},
    {"ASTROEXTRAS", &detail::BindSlot<&Api::ASTROEXTRAS>},
    {"ASTROEXTRAS2", &detail::BindSlot<&Api::ASTROEXTRAS2>},
    {"MOONS_ANGLE", &detail::BindSlot<&Api::MOONS_ANGLE>},
    {"NOWTIMES", &detail::BindSlot<&Api::NOWTIMES>},
    {"NEXTGIVENPHASE", &detail::BindSlot<&Api::NEXTGIVENPHASE>},
    {"WEP", &detail::BindSlot<&Api::WEP>},
    {"MOONTOPOCENTRIC", &detail::BindSlot<&Api::MOONTOPOCENTRIC>},
    {"LUNARECLIPSE", &detail::BindSlot<&Api::LUNARECLIPSE>},
    {"SOLARECLIPSE", &detail::BindSlot<&Api::SOLARECLIPSE>},
    {"DAYEVENTS", &detail::BindSlot<&Api::DAYEVENTS>},
}};

}  // namespace orbit
