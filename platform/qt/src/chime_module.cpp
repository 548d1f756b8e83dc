#include "chime_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

void* sorvanta_chime_open(const char* wavPath) {
  auto* chime = new QSoundEffect;
  chime->setSource(QUrl::fromLocalFile(QString::fromUtf8(wavPath)));
  return chime;
}

bool sorvanta_chime_play(void* chime) {
  auto* effect = static_cast<QSoundEffect*>(chime);
  if (QMediaDevices::audioOutputs().isEmpty() || effect->status() == QSoundEffect::Error) return false;
  effect->play();
  return true;
}

void sorvanta_chime_close(void* chime) { delete static_cast<QSoundEffect*>(chime); }

}  // extern "C"

// The frame looks the functions up by these names; a mismatch fails to compile here.
[[maybe_unused]] static constexpr SorvantaChimeOpen kOpen = sorvanta_chime_open;
[[maybe_unused]] static constexpr SorvantaChimePlay kPlay = sorvanta_chime_play;
[[maybe_unused]] static constexpr SorvantaChimeClose kClose = sorvanta_chime_close;
