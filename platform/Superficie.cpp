#include "platform/Superficie.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/Interno.h"

namespace plataforma {

namespace {

constexpr std::uint32_t kOpaco = 0xFF000000u;

// Stored pixels are 0xFFRRGGBB (Qt's RGB32); colours are &HBBGGRR.
std::uint32_t APixel(Color c) {
  return kOpaco | (static_cast<std::uint32_t>(Rojo(c)) << 16) |
         (static_cast<std::uint32_t>(Verde(c)) << 8) | static_cast<std::uint32_t>(Azul(c));
}
Color AColor(std::uint32_t p) {
  return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
             static_cast<int>(p & 0xFF));
}

// Little-endian fields of a file header.
std::uint32_t Campo32(const QByteArray& bytes, qsizetype desde) {
  std::uint32_t valor = 0;
  for (int i = 3; i >= 0; --i) valor = (valor << 8) | static_cast<std::uint8_t>(bytes[desde + i]);
  return valor;
}
std::uint32_t Campo16(const QByteArray& bytes, qsizetype desde) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[desde])) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[desde + 1])) << 8);
}
// Big-endian (network order) fields, as JPEG and PNG write them.
std::uint32_t Campo32DeRed(const QByteArray& bytes, qsizetype desde) {
  std::uint32_t valor = 0;
  for (int i = 0; i < 4; ++i) valor = (valor << 8) | static_cast<std::uint8_t>(bytes[desde + i]);
  return valor;
}
std::uint32_t Campo16DeRed(const QByteArray& bytes, qsizetype desde) {
  return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[desde])) << 8) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[desde + 1]));
}

// False for a BMP file shorter than its header says its pixels need; true
// for a whole one and for anything else.
bool BmpEntero(const QByteArray& bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return true;
  if (bytes.size() < 26) return false;
  const std::uint64_t pixeles = Campo32(bytes, 10);  // where the pixels start
  std::uint64_t ancho = 0;
  std::uint64_t alto = 0;
  std::uint64_t bits = 0;
  std::uint32_t compresion = 0;
  std::uint64_t tamano = 0;  // bytes of the pixels as the header gives them, 0 = not given
  if (Campo32(bytes, 14) == 12) {
    // The oldest header: 16-bit sizes, never compressed.
    ancho = Campo16(bytes, 18);
    alto = Campo16(bytes, 20);
    bits = Campo16(bytes, 24);
  } else {
    if (bytes.size() < 38) return false;
    // Signed: a negative height is a picture stored top row first.
    ancho = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(Campo32(bytes, 18))));
    alto = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(Campo32(bytes, 22))));
    bits = Campo16(bytes, 28);
    compresion = Campo32(bytes, 30);
    tamano = Campo32(bytes, 34);
  }
  constexpr std::uint32_t kSinComprimir = 0;
  constexpr std::uint32_t kMascaras = 3;      // uncompressed, with colour masks
  constexpr std::uint32_t kMascarasAlfa = 6;  // the same with an alpha mask
  std::uint64_t necesarios = pixeles + tamano;
  if (compresion == kSinComprimir || compresion == kMascaras || compresion == kMascarasAlfa) {
    // Rows padded to whole 32-bit words.
    const std::uint64_t fila = (ancho * bits + 31) / 32 * 4;
    necesarios = pixeles + fila * alto;
  }
  return static_cast<std::uint64_t>(bytes.size()) >= necesarios;
}

// False for a JPEG file that ends before its end-of-image marker; true for a
// whole one and for anything else. A decoder given a file without the marker
// makes one up, so a file that ends exactly where its last scan does reads
// without a word. Segments are stepped over by their lengths, so that the
// end marker of a thumbnail inside one is not taken for the picture's own.
bool JpegEntero(const QByteArray& bytes) {
  if (bytes.size() < 2 || static_cast<std::uint8_t>(bytes[0]) != 0xFF ||
      static_cast<std::uint8_t>(bytes[1]) != 0xD8) {
    return true;
  }
  constexpr std::uint8_t kFinDeImagen = 0xD9;
  qsizetype i = 2;
  while (i + 1 < bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[i]) != 0xFF) {
      ++i;  // the compressed data of a scan
      continue;
    }
    const auto marca = static_cast<std::uint8_t>(bytes[i + 1]);
    if (marca == kFinDeImagen) return true;
    if (marca == 0xFF) {
      ++i;  // a fill byte before a marker
    } else if (marca == 0x00 || marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {
      i += 2;  // a byte of data escaped, or a marker without a segment
    } else {
      if (i + 3 >= bytes.size()) return false;
      i += 2 + Campo16DeRed(bytes, i + 2);  // the length counts itself, not the marker
    }
  }
  return false;
}

// False for a PNG file that ends before its closing IEND chunk is whole; true
// for a whole one and for anything else.
bool PngEntero(const QByteArray& bytes) {
  static const QByteArray firma("\x89PNG\r\n\x1A\n", 8);
  if (!bytes.startsWith(firma)) return true;
  qsizetype i = firma.size();
  while (i + 8 <= bytes.size()) {
    const qsizetype largo = Campo32DeRed(bytes, i);
    const bool ultimo = bytes.mid(i + 4, 4) == "IEND";
    i += 4 + 4 + largo + 4;  // length, type, data and check sum
    if (i > bytes.size()) return false;
    if (ultimo) return true;
  }
  return false;
}

// False for a file of a known format that ends before its format says it does.
bool FicheroEntero(const QString& ruta) {
  QFile fichero(ruta);
  // One that cannot be opened is the reader's to refuse.
  if (!fichero.open(QIODevice::ReadOnly)) return true;
  const QByteArray bytes = fichero.readAll();
  return BmpEntero(bytes) && JpegEntero(bytes) && PngEntero(bytes);
}

// The warnings an image decoder gives while one picture is read. A decoder
// that meets damaged or missing data reports it as a warning and still gives
// a whole picture, the damage painted over (half a JPEG comes out with its
// lower half grey): such a picture is refused as one that cannot be read.
// Only the reading thread's warnings count; any other message, and every
// message of other threads, goes on to the handler that was there before.
// One read at a time catches them, as the handler is the whole program's.
class AvisosDeLectura {
 public:
  AvisosDeLectura() : cerrojo_(Cerrojo()) {
    avisos_ = false;
    lector_ = std::this_thread::get_id();
    anterior_ = qInstallMessageHandler(Recoge);
  }
  ~AvisosDeLectura() {
    qInstallMessageHandler(anterior_.load());
    lector_ = std::thread::id();
  }
  AvisosDeLectura(const AvisosDeLectura&) = delete;
  AvisosDeLectura& operator=(const AvisosDeLectura&) = delete;

  bool hubo() const { return avisos_; }

 private:
  static std::mutex& Cerrojo() {
    static std::mutex cerrojo;
    return cerrojo;
  }
  static void Recoge(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    // The warning becomes the refusal the caller reports, not a log line.
    if ((tipo == QtWarningMsg || tipo == QtCriticalMsg) &&
        std::this_thread::get_id() == lector_.load()) {
      avisos_ = true;
      return;
    }
    if (const QtMessageHandler anterior = anterior_.load()) anterior(tipo, contexto, texto);
  }

  std::lock_guard<std::mutex> cerrojo_;
  static inline std::atomic<QtMessageHandler> anterior_{nullptr};
  static inline std::atomic<std::thread::id> lector_{};
  static inline std::atomic<bool> avisos_{false};
};

std::uint32_t Combina(std::uint32_t destino, std::uint32_t origen, Operacion op) {
  switch (op) {
    case Operacion::Copia:
      return origen;
    case Operacion::Y:
      return destino & origen;
    case Operacion::O:
      return destino | origen;
    case Operacion::OExclusivo:
      return (destino ^ origen) | kOpaco;
  }
  return origen;
}

// One row of a raster copy: the operation chosen once per row rather than
// per pixel, so that each loop is plain enough to run several pixels at a
// time (the cards and chips of every flight and redraw go through here),
// eight at a time on processors that can.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
void CombinaFila(std::uint32_t* destino, const std::uint32_t* origen, int ancho, Operacion op) {
  switch (op) {
    case Operacion::Copia:
      std::copy(origen, origen + ancho, destino);
      return;
    case Operacion::Y:
      for (int k = 0; k < ancho; ++k) destino[k] &= origen[k];
      return;
    case Operacion::O:
      for (int k = 0; k < ancho; ++k) destino[k] |= origen[k];
      return;
    case Operacion::OExclusivo:
      for (int k = 0; k < ancho; ++k) destino[k] = (destino[k] ^ origen[k]) | kOpaco;
      return;
  }
}

}  // namespace

namespace interno {

QImage VistaDe(const Superficie& s) {
  return QImage(reinterpret_cast<const uchar*>(s.datos()), s.ancho(), s.alto(), s.ancho() * 4,
                QImage::Format_RGB32);
}

QImage VistaDe(Superficie& s) {
  return QImage(reinterpret_cast<uchar*>(s.datos()), s.ancho(), s.alto(), s.ancho() * 4,
                QImage::Format_RGB32);
}

QFont FuenteQt(const Fuente& fuente, double escala) {
  // Faces with the metrics of the ones the program names.
  QString familia = "Liberation Sans";
  if (fuente.nombre == "Courier New") familia = "Liberation Mono";
  if (fuente.nombre == "Times New Roman") familia = "Liberation Serif";
  QFont f(familia);
  // Points at 96 pixels per inch give the em height in pixels.
  f.setPixelSize(std::max(1, static_cast<int>(fuente.puntos * 96.0 / 72.0 * escala + 0.5)));
  f.setBold(fuente.negrita);
  f.setItalic(fuente.cursiva);
  f.setUnderline(fuente.subrayada);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace interno

using interno::FuenteQt;
using interno::VistaDe;

Superficie::Superficie(int ancho, int alto, Color fondo) {
  redimensiona(ancho, alto, fondo);
}

Superficie::Superficie(const Superficie& otra)
    : ancho_(otra.ancho_), alto_(otra.alto_), pixeles_(otra.pixeles_) {}

Superficie& Superficie::operator=(const Superficie& otra) {
  if (this != &otra) {
    ancho_ = otra.ancho_;
    alto_ = otra.alto_;
    pixeles_ = otra.pixeles_;
    avisaCambio();
  }
  return *this;
}

Superficie::Superficie(Superficie&& otra) noexcept
    : ancho_(otra.ancho_), alto_(otra.alto_), pixeles_(std::move(otra.pixeles_)) {
  otra.ancho_ = otra.alto_ = 0;
}

Superficie& Superficie::operator=(Superficie&& otra) noexcept {
  if (this != &otra) {
    ancho_ = otra.ancho_;
    alto_ = otra.alto_;
    pixeles_ = std::move(otra.pixeles_);
    otra.ancho_ = otra.alto_ = 0;
    otra.pixeles_.clear();
    avisaCambio();
  }
  return *this;
}

void Superficie::redimensiona(int ancho, int alto, Color fondo) {
  ancho_ = std::max(0, ancho);
  alto_ = std::max(0, alto);
  pixeles_.assign(static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_),
                  APixel(fondo));
  avisaCambio();
}

bool Superficie::cargaImagen(const std::string& ruta, std::string& error, int anchoEsperado,
                             int altoEsperado) {
  const QString camino = QString::fromStdString(ruta);
  // The file's name says which one it is; its folder would only crowd the
  // message that shows the text.
  const std::string nombre = QFileInfo(camino).fileName().toStdString();
  QImage imagen;
  bool danada = false;
  {
    AvisosDeLectura avisos;
    QImageReader lector(camino);
    imagen = lector.read();
    danada = avisos.hubo();
  }
  // A picture cut short or damaged may still read, its missing part black or
  // grey: it is refused as one that cannot be read at all.
  if (imagen.isNull() || danada || !FicheroEntero(camino)) {
    error = "No se puede leer la imagen " + nombre + ".";
    return false;
  }
  if ((anchoEsperado > 0 && imagen.width() != anchoEsperado) ||
      (altoEsperado > 0 && imagen.height() != altoEsperado)) {
    error = "La imagen " + nombre + " mide " + std::to_string(imagen.width()) + " x " +
            std::to_string(imagen.height()) + " píxeles y debe medir " +
            std::to_string(anchoEsperado) + " x " + std::to_string(altoEsperado) + ".";
    return false;
  }
  imagen = imagen.convertToFormat(QImage::Format_RGB32);
  ancho_ = imagen.width();
  alto_ = imagen.height();
  pixeles_.resize(static_cast<std::size_t>(ancho_) * static_cast<std::size_t>(alto_));
  for (int y = 0; y < alto_; ++y) {
    const auto* fila = reinterpret_cast<const std::uint32_t*>(imagen.constScanLine(y));
    std::copy(fila, fila + ancho_, pixeles_.begin() + static_cast<std::ptrdiff_t>(y) * ancho_);
  }
  error.clear();
  avisaCambio();
  return true;
}

bool Superficie::cargaRecurso(std::string_view nombre) {
  const QString base =
      ":/imagenes/" + QString::fromUtf8(nombre.data(), static_cast<int>(nombre.size()));
  for (const char* extension : {".png", ".bmp", ".jpg"}) {
    std::string error;
    if (cargaImagen((base + extension).toStdString(), error)) return true;
  }
  return false;
}

bool Superficie::guarda(const std::string& ruta) const {
  return VistaDe(*this).save(QString::fromStdString(ruta));
}

Color Superficie::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return kNegro;
  return AColor(pixeles_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) +
                         static_cast<std::size_t>(x)]);
}

void Superficie::ponPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return;
  pixeles_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) +
           static_cast<std::size_t>(x)] = APixel(color);
  avisaCambio();
}

std::vector<Color> Superficie::pixeles() const {
  std::vector<Color> salida(pixeles_.size());
  std::transform(pixeles_.begin(), pixeles_.end(), salida.begin(), AColor);
  return salida;
}

void Superficie::ponPixeles(int ancho, int alto, const std::vector<Color>& pixeles) {
  if (ancho < 0 || alto < 0 ||
      pixeles.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto))
    return;
  ancho_ = ancho;
  alto_ = alto;
  pixeles_.resize(pixeles.size());
  std::transform(pixeles.begin(), pixeles.end(), pixeles_.begin(), APixel);
  avisaCambio();
}

void Superficie::copia(int x, int y, int w, int h, const Superficie& origen, int sx, int sy,
                       Operacion op) {
  copiaFilas(x, y, w, h, origen, sx, sy,
             [op](std::uint32_t* destino, const std::uint32_t* fuente, int ancho) {
               CombinaFila(destino, fuente, ancho, op);
             });
}

void Superficie::copiaFilas(
    int x, int y, int w, int h, const Superficie& origen, int sx, int sy,
    const std::function<void(std::uint32_t*, const std::uint32_t*, int)>& combina) {
  // Clip against the source and the destination, moving both corners alike.
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min({w, origen.ancho_ - sx, ancho_ - x});
  h = std::min({h, origen.alto_ - sy, alto_ - y});
  if (w <= 0 || h <= 0) return;
  // A copy within one surface reads a snapshot, as if from another picture.
  const Superficie* fuente = &origen;
  Superficie instantanea;
  if (&origen == this) {
    instantanea = origen;
    fuente = &instantanea;
  }
  for (int fila = 0; fila < h; ++fila) {
    const std::uint32_t* src =
        fuente->pixeles_.data() + static_cast<std::ptrdiff_t>(sy + fila) * fuente->ancho_ + sx;
    std::uint32_t* dst = pixeles_.data() + static_cast<std::ptrdiff_t>(y + fila) * ancho_ + x;
    combina(dst, src, w);
  }
  avisaCambio();
}

void Superficie::copiaEstirada(int x, int y, int dw, int dh, const Superficie& origen, int sx,
                               int sy, int sw, int sh, Operacion op) {
  if (dw == 0 || dh == 0 || sw <= 0 || sh <= 0) return;
  // A copy within one surface reads a snapshot, as if from another picture.
  Superficie instantanea;
  if (&origen == this) instantanea = origen;
  const Superficie& fuente = &origen == this ? instantanea : origen;
  const int anchoAbs = std::abs(dw);
  const int altoAbs = std::abs(dh);
  const int pasoX = dw > 0 ? 1 : -1;
  const int pasoY = dh > 0 ? 1 : -1;
  for (int j = 0; j < altoAbs; ++j) {
    const int destinoY = y + j * pasoY;
    if (destinoY < 0 || destinoY >= alto_) continue;
    const int origenY = sy + static_cast<int>(static_cast<long long>(j) * sh / altoAbs);
    if (origenY < 0 || origenY >= fuente.alto_) continue;
    for (int i = 0; i < anchoAbs; ++i) {
      const int destinoX = x + i * pasoX;
      if (destinoX < 0 || destinoX >= ancho_) continue;
      const int origenX = sx + static_cast<int>(static_cast<long long>(i) * sw / anchoAbs);
      if (origenX < 0 || origenX >= fuente.ancho_) continue;
      std::uint32_t& destino =
          pixeles_[static_cast<std::size_t>(destinoY) * static_cast<std::size_t>(ancho_) +
                   static_cast<std::size_t>(destinoX)];
      destino = Combina(destino,
                        fuente.pixeles_[static_cast<std::size_t>(origenY) *
                                            static_cast<std::size_t>(fuente.ancho_) +
                                        static_cast<std::size_t>(origenX)],
                        op);
    }
  }
  avisaCambio();
}

Superficie Superficie::volteada(Volteo volteo) const {
  Superficie salida(ancho_, alto_);
  for (int y = 0; y < alto_; ++y) {
    for (int x = 0; x < ancho_; ++x) {
      const int ox = volteo == Volteo::Vertical ? x : ancho_ - 1 - x;
      const int oy = volteo == Volteo::Horizontal ? y : alto_ - 1 - y;
      salida.pixeles_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) +
                      static_cast<std::size_t>(x)] =
          pixeles_[static_cast<std::size_t>(oy) * static_cast<std::size_t>(ancho_) +
                   static_cast<std::size_t>(ox)];
    }
  }
  return salida;
}

void Superficie::rellena(Color color) {
  std::fill(pixeles_.begin(), pixeles_.end(), APixel(color));
  avisaCambio();
}

void Superficie::caja(int x1, int y1, int x2, int y2, Color color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, ancho_ - 1);
  y2 = std::min(y2, alto_ - 1);
  if (x1 > x2 || y1 > y2) return;
  const std::uint32_t p = APixel(color);
  for (int y = y1; y <= y2; ++y) {
    auto fila = pixeles_.begin() + static_cast<std::ptrdiff_t>(y) * ancho_;
    std::fill(fila + x1, fila + x2 + 1, p);
  }
  avisaCambio();
}

void Superficie::marco(int x1, int y1, int x2, int y2, Color color, int grosor) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int k = 0; k < std::max(1, grosor); ++k) {
    caja(x1 + k, y1 + k, x2 - k, y1 + k, color);
    caja(x1 + k, y2 - k, x2 - k, y2 - k, color);
    caja(x1 + k, y1 + k, x1 + k, y2 - k, color);
    caja(x2 - k, y1 + k, x2 - k, y2 - k, color);
  }
}

void Superficie::linea(int x1, int y1, int x2, int y2, Color color, int grosor, bool punteada) {
  const std::uint32_t p = APixel(color);
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  const bool empinada = -dy > dx;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  auto pon = [&](int px, int py) {
    if (px >= 0 && py >= 0 && px < ancho_ && py < alto_) {
      pixeles_[static_cast<std::size_t>(py) * static_cast<std::size_t>(ancho_) +
               static_cast<std::size_t>(px)] = p;
    }
  };
  for (int paso = 0; x != x2 || y != y2; ++paso) {
    if (!punteada || paso % 2 == 0) {
      pon(x, y);
      if (grosor >= 2) empinada ? pon(x + 1, y) : pon(x, y + 1);
    }
    const int doble = 2 * error;
    if (doble >= dy) {
      error += dy;
      x += sx;
    }
    if (doble <= dx) {
      error += dx;
      y += sy;
    }
  }
  avisaCambio();
}

void Superficie::circulo(int cx, int cy, int radio, Color color) {
  const std::uint32_t p = APixel(color);
  const long long r2 = static_cast<long long>(radio) * radio + radio;  // a round rim
  for (int y = std::max(0, cy - radio); y <= std::min(alto_ - 1, cy + radio); ++y) {
    for (int x = std::max(0, cx - radio); x <= std::min(ancho_ - 1, cx + radio); ++x) {
      const long long ddx = x - cx;
      const long long ddy = y - cy;
      if (ddx * ddx + ddy * ddy <= r2) {
        pixeles_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) +
                 static_cast<std::size_t>(x)] = p;
      }
    }
  }
  avisaCambio();
}

int Superficie::texto(int x, int y, std::string_view utf8, const Fuente& fuente, Color tinta,
                      bool opaco, Color fondo) {
  const QString texto = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
  const interno::FuenteMedida& f = interno::FuenteGuardada(fuente);
  const int ancho = f.medidas.horizontalAdvance(texto);
  if (vacia()) return x + ancho;
  QImage vista = VistaDe(*this);
  {
    QPainter pintor(&vista);
    if (opaco) pintor.fillRect(x, y, ancho, f.medidas.height(), QColor(APixel(fondo)));
    pintor.setFont(f.fuente);
    pintor.setPen(QColor(APixel(tinta)));
    pintor.drawText(x, y + f.medidas.ascent(), texto);
  }
  avisaCambio();
  return x + ancho;
}

int Superficie::anchoTexto(std::string_view utf8, const Fuente& fuente) {
  return interno::FuenteGuardada(fuente).medidas.horizontalAdvance(
      QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

int Superficie::altoTexto(const Fuente& fuente) {
  return interno::FuenteGuardada(fuente).medidas.height();
}

}  // namespace plataforma
