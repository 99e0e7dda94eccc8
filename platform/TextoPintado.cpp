#include "platform/TextoPintado.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Interno.h"

namespace plataforma {

namespace interno {

const FuenteMedida& FuenteGuardada(const Fuente& fuente) {
  using Clave = std::tuple<std::string, double, bool, bool, bool>;
  // Kept for the whole run on purpose: a font is never dropped while the
  // program may still draw with it.
  static auto* const fuentes = new std::map<Clave, FuenteMedida>();
  const Clave clave{fuente.nombre, fuente.puntos, fuente.negrita, fuente.cursiva, fuente.subrayada};
  auto it = fuentes->find(clave);
  if (it == fuentes->end()) {
    const QFont f = FuenteQt(fuente);
    it = fuentes->emplace(clave, FuenteMedida{f, QFontMetrics(f)}).first;
  }
  return it->second;
}

}  // namespace interno

namespace {

constexpr std::uint32_t kOpaco = 0xFF000000u;

// What a glyph or a group of glyphs covers: one byte a pixel, 255 whole,
// over a box relative to the text's top-left corner.
struct Capa {
  int x = 0;
  int y = 0;
  int ancho = 0;
  int alto = 0;
  std::vector<std::uint8_t> cobertura;
  // Each row's first and one past its last covered pixel, relative to x.
  std::vector<std::pair<int, int>> tramos;
};

// Each channel of a packed pixel times a / 255, rounded as the font engine
// rounds it.
inline std::uint32_t PorCobertura(std::uint32_t pixel, std::uint32_t a) {
  std::uint32_t rb = (pixel & 0xFF00FFu) * a;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  std::uint32_t ag = ((pixel >> 8) & 0xFF00FFu) * a;
  ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return ag | rb;
}

// The ink laid over a pixel through a coverage of a, as the font engine lays
// a glyph over an opaque picture: the channels of each never add past 255.
inline std::uint32_t Mezcla(std::uint32_t fondo, std::uint32_t tinta, std::uint32_t a) {
  return PorCobertura(tinta, a) + PorCobertura(fondo, 255 - a);
}

std::uint32_t APixel(Color c) {
  return kOpaco | (static_cast<std::uint32_t>(Rojo(c)) << 16) |
         (static_cast<std::uint32_t>(Verde(c)) << 8) | static_cast<std::uint32_t>(Azul(c));
}

// One row of a layer laid over the picture.
#if defined(__SSE2__)
// Two pixels at a time, their channels in 16-bit lanes, with the very same
// products and rounding as one at a time.
inline __m128i PorCoberturas(__m128i canales, __m128i a) {
  const __m128i t = _mm_mullo_epi16(canales, a);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)),
                        8);
}

inline void MezclaFila(std::uint32_t* destino, const std::uint8_t* cobertura, int ancho,
                       std::uint32_t tinta) {
  const __m128i cero = _mm_setzero_si128();
  const __m128i tintas = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tinta)), cero);
  const __m128i todo = _mm_set1_epi16(255);
  int k = 0;
  for (; k + 2 <= ancho; k += 2) {
    const auto a0 = static_cast<short>(cobertura[k]);
    const auto a1 = static_cast<short>(cobertura[k + 1]);
    const __m128i a = _mm_set_epi16(a1, a1, a1, a1, a0, a0, a0, a0);
    __m128i fondo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(destino + k));
    fondo = _mm_unpacklo_epi8(fondo, cero);
    const __m128i mezcla =
        _mm_add_epi16(PorCoberturas(tintas, a), PorCoberturas(fondo, _mm_sub_epi16(todo, a)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + k), _mm_packus_epi16(mezcla, cero));
  }
  if (k < ancho) destino[k] = Mezcla(destino[k], tinta, cobertura[k]);
}
#else
inline void MezclaFila(std::uint32_t* destino, const std::uint8_t* cobertura, int ancho,
                       std::uint32_t tinta) {
  for (int k = 0; k < ancho; ++k) destino[k] = Mezcla(destino[k], tinta, cobertura[k]);
}
#endif

void PintaCapa(const Capa& capa, std::uint32_t* pixeles, int ancho, int alto, int x, int y,
               std::uint32_t tinta) {
  const int y0 = std::max(0, y + capa.y);
  const int y1 = std::min(alto, y + capa.y + capa.alto);
  for (int fila = y0; fila < y1; ++fila) {
    const int f = fila - y - capa.y;
    const auto [inicio, fin] = capa.tramos[static_cast<std::size_t>(f)];
    const int x0 = std::max(0, x + capa.x + inicio);
    const int x1 = std::min(ancho, x + capa.x + fin);
    if (x1 <= x0) continue;
    MezclaFila(
        pixeles + static_cast<std::ptrdiff_t>(fila) * ancho + x0,
        capa.cobertura.data() + static_cast<std::ptrdiff_t>(f) * capa.ancho + (x0 - x - capa.x),
        x1 - x0, tinta);
  }
}

// The stretch of each row that holds coverage.
void MideTramos(Capa& capa) {
  capa.tramos.assign(static_cast<std::size_t>(capa.alto), {0, 0});
  for (int f = 0; f < capa.alto; ++f) {
    const std::uint8_t* fila = capa.cobertura.data() + static_cast<std::ptrdiff_t>(f) * capa.ancho;
    int inicio = 0;
    int fin = capa.ancho;
    while (inicio < fin && fila[inicio] == 0) ++inicio;
    while (fin > inicio && fila[fin - 1] == 0) --fin;
    capa.tramos[static_cast<std::size_t>(f)] = {inicio, fin};
  }
}

}  // namespace

struct TextoPintado::Datos {
  int ancho = 0;
  int alto = 0;
  std::vector<Capa> capas;  // painted one after the other; within one, no pixel twice
  // Drawn by the font engine each time instead, as this text and font.
  bool directo = false;
  std::string texto;
  Fuente fuente;
  // The box round every pixel it may change, relative to its top-left corner.
  int x0 = 0;
  int y0 = 0;
  int x1 = -1;
  int y1 = -1;
};

namespace {

// The text drawn by the font engine each time: it may change any pixel a
// glyph reaches past the text's box.
void PasaADirecto(TextoPintado::Datos& datos) {
  const int margen = datos.alto + 4;
  datos.directo = true;
  datos.capas.clear();
  datos.x0 = -margen;
  datos.y0 = -margen;
  datos.x1 = datos.ancho + margen - 1;
  datos.y1 = datos.alto + margen - 1;
}

// The coverage of the glyph or glyphs drawn in white on `negro`, cut to the
// pixels they touch, relative to (origenX, origenY); false when they touch none.
bool CortaCobertura(const QImage& negro, int origenX, int origenY, Capa& capa) {
  int x0 = negro.width();
  int y0 = negro.height();
  int x1 = -1;
  int y1 = -1;
  for (int y = 0; y < negro.height(); ++y) {
    const auto* fila = reinterpret_cast<const std::uint32_t*>(negro.constScanLine(y));
    for (int x = 0; x < negro.width(); ++x) {
      if ((fila[x] & 0xFFu) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return false;
  capa.x = x0 - origenX;
  capa.y = y0 - origenY;
  capa.ancho = x1 - x0 + 1;
  capa.alto = y1 - y0 + 1;
  capa.cobertura.resize(static_cast<std::size_t>(capa.ancho) * static_cast<std::size_t>(capa.alto));
  for (int y = y0; y <= y1; ++y) {
    const auto* fila = reinterpret_cast<const std::uint32_t*>(negro.constScanLine(y));
    for (int x = x0; x <= x1; ++x) {
      // White over black through a coverage of a gives a in every channel.
      capa.cobertura[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(capa.ancho) +
                     static_cast<std::size_t>(x - x0)] = static_cast<std::uint8_t>(fila[x] & 0xFFu);
    }
  }
  return true;
}

// Whether two layers cover a pixel both.
bool SeSolapan(const Capa& a, const Capa& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.ancho, b.x + b.ancho);
  const int y1 = std::min(a.y + a.alto, b.y + b.alto);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (a.cobertura[static_cast<std::size_t>((y - a.y) * a.ancho + (x - a.x))] != 0 &&
          b.cobertura[static_cast<std::size_t>((y - b.y) * b.ancho + (x - b.x))] != 0) {
        return true;
      }
    }
  }
  return false;
}

// `b` laid into `a`, whose box grows to hold both; they share no pixel.
void Junta(Capa& a, const Capa& b) {
  Capa junta;
  junta.x = std::min(a.x, b.x);
  junta.y = std::min(a.y, b.y);
  junta.ancho = std::max(a.x + a.ancho, b.x + b.ancho) - junta.x;
  junta.alto = std::max(a.y + a.alto, b.y + b.alto) - junta.y;
  junta.cobertura.assign(
      static_cast<std::size_t>(junta.ancho) * static_cast<std::size_t>(junta.alto), 0);
  for (const Capa* c : {static_cast<const Capa*>(&a), &b}) {
    for (int y = 0; y < c->alto; ++y) {
      for (int x = 0; x < c->ancho; ++x) {
        const std::uint8_t v = c->cobertura[static_cast<std::size_t>(y * c->ancho + x)];
        if (v != 0) {
          junta.cobertura[static_cast<std::size_t>((c->y + y - junta.y) * junta.ancho +
                                                   (c->x + x - junta.x))] = v;
        }
      }
    }
  }
  a = std::move(junta);
}

// The text rendered glyph by glyph, each glyph's coverage kept; the glyphs
// that share no pixel go into one layer, and a glyph goes into a layer after
// every layer holding an earlier glyph it shares a pixel with, so that where
// glyphs overlap they are laid in the font engine's order. The text is kept
// as text when the layers laid on black do not give the engine's own drawing.
std::shared_ptr<TextoPintado::Datos> Renderiza(std::string_view utf8, const Fuente& fuente) {
  auto datos = std::make_shared<TextoPintado::Datos>();
  const interno::FuenteMedida& f = interno::FuenteGuardada(fuente);
  const QString texto = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
  datos->ancho = f.medidas.horizontalAdvance(texto);
  datos->alto = f.medidas.height();
  datos->texto = std::string(utf8);
  datos->fuente = fuente;
  if (texto.isEmpty()) return datos;

  // Room for glyphs that reach past the text's box on every side.
  const int margen = datos->alto + 4;
  QImage negro(datos->ancho + 2 * margen, datos->alto + 2 * margen, QImage::Format_RGB32);
  QTextLayout disposicion(texto, f.fuente);
  disposicion.beginLayout();
  disposicion.createLine();
  disposicion.endLayout();
  for (const QGlyphRun& tramo : disposicion.glyphRuns()) {
    const QList<quint32> glifos = tramo.glyphIndexes();
    const QList<QPointF> posiciones = tramo.positions();
    for (qsizetype i = 0; i < glifos.size(); ++i) {
      QGlyphRun uno;
      uno.setRawFont(tramo.rawFont());
      uno.setGlyphIndexes({glifos[i]});
      uno.setPositions({posiciones[i]});
      negro.fill(QColor(0, 0, 0));
      {
        QPainter pintor(&negro);
        pintor.setPen(QColor(255, 255, 255));
        pintor.drawGlyphRun(QPointF(margen, margen), uno);
      }
      Capa glifo;
      if (!CortaCobertura(negro, margen, margen, glifo)) continue;
      std::size_t capa = 0;
      for (std::size_t k = datos->capas.size(); k > 0; --k) {
        if (SeSolapan(datos->capas[k - 1], glifo)) {
          capa = k;
          break;
        }
      }
      if (capa == datos->capas.size()) {
        datos->capas.push_back(std::move(glifo));
      } else {
        Junta(datos->capas[capa], glifo);
      }
    }
  }
  for (Capa& c : datos->capas) MideTramos(c);

  // The engine's own drawing on black, against the layers laid on black.
  negro.fill(QColor(0, 0, 0));
  {
    QPainter pintor(&negro);
    pintor.setFont(f.fuente);
    pintor.setPen(QColor(255, 255, 255));
    pintor.drawText(margen, margen + f.medidas.ascent(), texto);
  }
  QImage capas(negro.size(), QImage::Format_RGB32);
  capas.fill(QColor(0, 0, 0));
  for (const Capa& c : datos->capas) {
    PintaCapa(c, reinterpret_cast<std::uint32_t*>(capas.bits()), capas.width(), capas.height(),
              margen, margen, APixel(kBlanco));
  }
  if (capas != negro) {
    PasaADirecto(*datos);
    return datos;
  }
  for (const Capa& c : datos->capas) {
    const bool primera = datos->x1 < datos->x0;
    datos->x0 = primera ? c.x : std::min(datos->x0, c.x);
    datos->y0 = primera ? c.y : std::min(datos->y0, c.y);
    datos->x1 = primera ? c.x + c.ancho - 1 : std::max(datos->x1, c.x + c.ancho - 1);
    datos->y1 = primera ? c.y + c.alto - 1 : std::max(datos->y1, c.y + c.alto - 1);
  }
  return datos;
}

// Whether the engine blends a glyph over a picture as Mezcla does: a text of
// varied glyphs in a coloured ink over a background of every kind of colour,
// drawn by the engine and laid from its coverage, pixel for pixel. Asked once.
bool MezclaComoElMotor() {
  static const bool igual = [] {
    const Fuente fuente{"MS Sans Serif", 9, true};
    const std::string muestra = "Mg8éÑ%";
    const std::shared_ptr<TextoPintado::Datos> datos = Renderiza(muestra, fuente);
    if (datos->directo) return false;
    const int ancho = datos->ancho + 8;
    const int alto = datos->alto + 8;
    Superficie fondo(ancho, alto);
    std::uint32_t semilla = 12345;
    for (int y = 0; y < alto; ++y) {
      for (int x = 0; x < ancho; ++x) {
        semilla = semilla * 1664525u + 1013904223u;
        fondo.ponPixel(x, y, semilla >> 8);
      }
    }
    for (const Color tinta : {RGB(223, 223, 255), RGB(0, 64, 0), RGB(250, 10, 130)}) {
      Superficie motor = fondo;
      motor.texto(4, 4, muestra, fuente, tinta);
      Superficie capas = fondo;
      for (const Capa& c : datos->capas) {
        PintaCapa(c, capas.datos(), ancho, alto, 4, 4, APixel(tinta));
      }
      if (motor.pixeles() != capas.pixeles()) return false;
    }
    return true;
  }();
  return igual;
}

}  // namespace

TextoPintado::TextoPintado(std::string_view utf8, const Fuente& fuente) {
  std::shared_ptr<Datos> datos = Renderiza(utf8, fuente);
  if (!datos->directo && !datos->capas.empty() && !MezclaComoElMotor()) PasaADirecto(*datos);
  datos_ = std::move(datos);
}

TextoPintado TextoPintado::Guardado(std::string_view utf8, const Fuente& fuente) {
  // Bounded: the table writes few different texts, but a long run writes many amounts.
  constexpr std::size_t kMaximo = 4096;
  static auto* const guardados = new std::unordered_map<std::string, TextoPintado>();
  std::string clave = fuente.nombre;
  clave += '\0';
  clave += std::to_string(fuente.puntos);
  clave += fuente.negrita ? 'n' : '-';
  clave += fuente.cursiva ? 'c' : '-';
  clave += fuente.subrayada ? 's' : '-';
  clave += utf8;
  const auto it = guardados->find(clave);
  if (it != guardados->end()) return it->second;
  if (guardados->size() >= kMaximo) guardados->clear();
  return guardados->emplace(std::move(clave), TextoPintado(utf8, fuente)).first->second;
}

int TextoPintado::ancho() const {
  return datos_ ? datos_->ancho : 0;
}

int TextoPintado::alto() const {
  return datos_ ? datos_->alto : 0;
}

int TextoPintado::pinta(Superficie& destino, int x, int y, Color tinta) const {
  if (!datos_) return x;
  if (datos_->directo) return destino.texto(x, y, datos_->texto, datos_->fuente, tinta);
  if (destino.vacia() || datos_->capas.empty()) return x + datos_->ancho;
  const std::uint32_t pixel = APixel(tinta);
  for (const Capa& c : datos_->capas) {
    PintaCapa(c, destino.datos(), destino.ancho(), destino.alto(), x, y, pixel);
  }
  destino.avisaCambio();
  return x + datos_->ancho;
}

void TextoPintado::extension(int& x0, int& y0, int& x1, int& y1) const {
  x0 = datos_ ? datos_->x0 : 0;
  y0 = datos_ ? datos_->y0 : 0;
  x1 = datos_ ? datos_->x1 : -1;
  y1 = datos_ ? datos_->y1 : -1;
}

bool TextoPintado::deCobertura() const {
  return datos_ && !datos_->directo;
}

}  // namespace plataforma
