/*
 * Plays numbered WAVE resources through one audio channel. Each file is parsed once into its
 * format, its sample bytes and its length in milliseconds, and the result is cached by id,
 * failures included. Starting a sound stops and frees the one that is playing. A synchronous call
 * then waits out the sound's length through Pausa, with or without an audio device. A test hook
 * can take the place of all of this.
 */
#include "platform/Sonido.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/Bucle.h"

namespace plataforma {

namespace {

struct Wave {
  DatosSonido datos;
  QByteArray muestras;  // kept for the whole run: playback reads it as it goes
};

// Little-endian; the caller keeps i + 3 inside the bytes, which the loop does for the length field
// through its i + 8 check.
std::uint32_t Lee32(const QByteArray& b, qsizetype i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}
std::uint16_t Lee16(const QByteArray& b, qsizetype i) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                    static_cast<unsigned char>(b[i + 1]) << 8);
}

// Reads the chunks of a RIFF WAVE image: format and samples.
std::optional<Wave> AnalizaWave(const QByteArray& bytes) {
  // The 12-byte header is "RIFF", a size and "WAVE"; that size field is never read, and chunks are
  // walked up to the real end of the bytes.
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
    return std::nullopt;
  Wave wave;
  bool formato = false;
  qsizetype i = 12;
  while (i + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(i, 4);
    const qsizetype largo = static_cast<qsizetype>(Lee32(bytes, i + 4));
    const qsizetype cuerpo = i + 8;
    // A chunk that claims more bytes than remain ends the walk; chunks read before it are kept.
    if (cuerpo + largo > bytes.size()) break;
    // In the fmt chunk the format tag sits at offset 0, the channels at 2, the sample rate at 4
    // and the bits per sample at 14.
    if (id == "fmt " && largo >= 16) {
      if (Lee16(bytes, cuerpo) != 1) return std::nullopt;  // PCM only
      wave.datos.canales = Lee16(bytes, cuerpo + 2);
      wave.datos.frecuencia = static_cast<int>(Lee32(bytes, cuerpo + 4));
      wave.datos.bits = Lee16(bytes, cuerpo + 14);
      formato = true;
    } else if (id == "data") {
      // If there are several data chunks, the last one wins; with none, the samples stay empty and
      // the length is 0 ms.
      wave.muestras = bytes.mid(cuerpo, largo);
    }
    // Chunk bodies are padded to even length: a 5-byte chunk at 12 puts the next one at 12 + 8 + 5
    // + 1 = 26.
    i = cuerpo + largo + (largo & 1);
  }
  if (!formato || wave.datos.frecuencia <= 0 || wave.datos.bits <= 0 || wave.datos.canales <= 0) {
    return std::nullopt;
  }
  const qsizetype bytesPorSegundo =
      static_cast<qsizetype>(wave.datos.frecuencia) * wave.datos.canales * (wave.datos.bits / 8);
  // At 22050 Hz, mono and 16 bits, that is 44100 bytes per second, so 88200 bytes give 2000 ms;
  // the integer division drops any part of a millisecond.
  wave.datos.milisegundos = static_cast<int>(wave.muestras.size() * 1000 / bytesPorSegundo);
  return wave;
}

const std::optional<Wave>& CargaWave(int id) {
  static std::map<int, std::optional<Wave>> cache;
  auto it = cache.find(id);
  if (it != cache.end()) return it->second;
  std::optional<Wave> wave;
  QFile fichero(QString(":/sonidos/%1.wav").arg(id));
  if (fichero.open(QIODevice::ReadOnly)) wave = AnalizaWave(fichero.readAll());
  return cache.emplace(id, std::move(wave)).first->second;
}

std::function<void(int, bool)>& SonidoDePrueba() {
  static std::function<void(int, bool)> registro;
  return registro;
}

// The one channel: the sink playing now and the buffer it reads.
struct Canal {
  std::unique_ptr<QAudioSink> salida;
  std::unique_ptr<QBuffer> lector;
};

Canal& ElCanal() {
  static Canal canal;
  return canal;
}

bool HayDispositivo() {
  // Worked out once, on the first sound: a device that appears later is not seen.
  static const bool hay = !QMediaDevices::audioOutputs().isEmpty();
  return hay;
}

}  // namespace

void TocaSonidoRecurso(int id, bool asincrono) {
  // The hook receives the call instead of loading, playing and waiting.
  if (SonidoDePrueba()) {
    SonidoDePrueba()(id, asincrono);
    return;
  }
  const auto& wave = CargaWave(id);
  if (!wave) return;
  Canal& canal = ElCanal();
  // The sink reads from the buffer, so it is stopped and destroyed before the buffer it reads.
  if (canal.salida) canal.salida->stop();
  canal.salida.reset();
  canal.lector.reset();
  if (HayDispositivo()) {
    QAudioFormat formato;
    formato.setSampleRate(wave->datos.frecuencia);
    formato.setChannelCount(wave->datos.canales);
    // Any sample size other than 8 bits is played as signed 16-bit.
    formato.setSampleFormat(wave->datos.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    canal.lector = std::make_unique<QBuffer>();
    canal.lector->setData(wave->muestras);
    canal.lector->open(QIODevice::ReadOnly);
    canal.salida = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), formato);
    canal.salida->start(canal.lector.get());
  }
  // The wait also runs without a device, so the program keeps the same pace with or without sound.
  if (!asincrono) Pausa(wave->datos.milisegundos);
}

bool LeeDatosSonido(int id, DatosSonido& datos) {
  const auto& wave = CargaWave(id);
  if (!wave) return false;
  datos = wave->datos;
  return true;
}

void PonSonidoDePrueba(std::function<void(int id, bool asincrono)> registro) {
  SonidoDePrueba() = std::move(registro);
}

}  // namespace plataforma
