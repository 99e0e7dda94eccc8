// The thirteen short sounds of the program, synthesised: clicks for the
// buttons, a riffle for the shuffle, the slide and landing of a card, the clink
// of a chip, a chime, a page turn and a short tune for the end of a hand. Each
// keeps its number, sample rate, sample size and length.
#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

constexpr double kDosPi = 2.0 * M_PI;

// Deterministic noise, so that every build writes the same bytes.
class Ruido {
 public:
  explicit Ruido(std::uint32_t semilla) : estado_(semilla ? semilla : 1) {}
  // Uniform in [-1, 1).
  double siguiente() {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 17;
    estado_ ^= estado_ << 5;
    return static_cast<double>(estado_) / 2147483648.0 - 1.0;
  }
  // Uniform in [0, 1).
  double uniforme() { return (siguiente() + 1.0) / 2.0; }

 private:
  std::uint32_t estado_;
};

// One-pole low-pass and high-pass filters.
class PasoBajo {
 public:
  PasoBajo(double corte, int frecuencia)
      : a_(1.0 - std::exp(-kDosPi * corte / static_cast<double>(frecuencia))) {}
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_;
  double y_ = 0.0;
};

class PasoAlto {
 public:
  PasoAlto(double corte, int frecuencia) : bajo_(corte, frecuencia) {}
  double operator()(double x) { return x - bajo_(x); }

 private:
  PasoBajo bajo_;
};

struct Sonido {
  int frecuencia;
  int bits;
  double segundos;
  std::vector<double> muestras;

  Sonido(int f, int b, double s)
      : frecuencia(f),
        bits(b),
        segundos(s),
        muestras(static_cast<std::size_t>(std::lround(f * s)), 0.0) {}
  int total() const { return static_cast<int>(muestras.size()); }
  double tiempo(int i) const { return static_cast<double>(i) / frecuencia; }
  // Adds `fuente(t)` for t from `inicio` seconds on, while within the sound.
  void suma(double inicio, double duracion, const std::function<double(double)>& fuente) {
    const int desde = std::max(0, static_cast<int>(std::lround(inicio * frecuencia)));
    const int hasta =
        std::min(total(), static_cast<int>(std::lround((inicio + duracion) * frecuencia)));
    for (int i = desde; i < hasta; ++i)
      muestras[static_cast<std::size_t>(i)] += fuente(tiempo(i) - inicio);
  }
  // Scales the peak to `pico` and fades the last milliseconds out, so that the
  // sound never ends on a click of its own.
  void normaliza(double pico) {
    double maximo = 1e-9;
    for (double m : muestras) maximo = std::max(maximo, std::abs(m));
    const int cola = std::min(total(), frecuencia / 200);
    for (int i = 0; i < total(); ++i) {
      double m = muestras[static_cast<std::size_t>(i)] * pico / maximo;
      const int resto = total() - 1 - i;
      if (resto < cola) m *= static_cast<double>(resto) / cola;
      muestras[static_cast<std::size_t>(i)] = m;
    }
  }
};

double Envolvente(double t, double ataque, double caida) {
  if (t < 0) return 0.0;
  const double subida = ataque > 0 ? std::min(1.0, t / ataque) : 1.0;
  return subida * std::exp(-t / caida);
}

// A struck tone: partials (frequency ratio, amplitude) decaying together.
double Golpe(double t, double base, std::initializer_list<std::pair<double, double>> parciales,
             double caida, double ataque = 0.002) {
  double s = 0.0;
  for (const auto& [razon, amplitud] : parciales)
    s += amplitud * std::sin(kDosPi * base * razon * t);
  return s * Envolvente(t, ataque, caida);
}

void AnadeClic(Sonido& sonido, double inicio, double tono, double caida, double amplitud,
               std::uint32_t semilla) {
  Ruido ruido(semilla);
  PasoAlto alto(800.0, sonido.frecuencia);
  sonido.suma(inicio, caida * 8, [&](double t) {
    const double chasquido = alto(ruido.siguiente()) * Envolvente(t, 0.0002, caida * 0.4);
    return amplitud *
           (0.6 * chasquido + std::sin(kDosPi * tono * t) * Envolvente(t, 0.0005, caida));
  });
}

QByteArray Wave(const Sonido& sonido) {
  const int bytesMuestra = sonido.bits / 8;
  const std::uint32_t datos = static_cast<std::uint32_t>(sonido.total() * bytesMuestra);
  QByteArray b;
  auto pon32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto pon16 = [&b](std::uint32_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
  };
  b.append("RIFF");
  pon32(36 + datos);
  b.append("WAVE");
  b.append("fmt ");
  pon32(16);
  pon16(1);  // PCM
  pon16(1);  // mono
  pon32(static_cast<std::uint32_t>(sonido.frecuencia));
  pon32(static_cast<std::uint32_t>(sonido.frecuencia * bytesMuestra));
  pon16(static_cast<std::uint32_t>(bytesMuestra));
  pon16(static_cast<std::uint32_t>(sonido.bits));
  b.append("data");
  pon32(datos);
  for (double m : sonido.muestras) {
    m = std::clamp(m, -1.0, 1.0);
    if (sonido.bits == 8) {
      b.append(static_cast<char>(static_cast<std::uint8_t>(std::lround(128.0 + m * 127.0))));
    } else {
      pon16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(m * 32767.0))));
    }
  }
  if (datos & 1) b.append('\0');
  return b;
}

// --- the sounds --------------------------------------------------------------

// 4: a step of a spinner: a short rising blip over a tick.
Sonido Spin() {
  Sonido s(22050, 8, 0.20);
  AnadeClic(s, 0.0, 2400, 0.003, 0.5, 4);
  double fase = 0.0;
  s.suma(0.005, 0.12, [&](double t) {
    fase += kDosPi * (700.0 + 2500.0 * t) / s.frecuencia;
    return 0.6 * std::sin(fase) * Envolvente(t, 0.008, 0.035);
  });
  return s;
}

// 6: a button pressed: a firm click.
Sonido Pulsar() {
  Sonido s(22050, 8, 0.04);
  AnadeClic(s, 0.0, 1300, 0.006, 1.0, 6);
  return s;
}

// 7: a button let go: a lighter, higher click.
Sonido Soltar() {
  Sonido s(22050, 8, 0.05);
  AnadeClic(s, 0.0, 2100, 0.004, 0.8, 7);
  AnadeClic(s, 0.022, 2600, 0.003, 0.35, 70);
  return s;
}

// 9: a tick for the main buttons.
Sonido Boton() {
  Sonido s(22050, 8, 0.02);
  AnadeClic(s, 0.0, 2800, 0.0025, 1.0, 9);
  return s;
}

// 10: a page turned: a rustling swoosh that ends on a soft slap.
Sonido Pagina() {
  Sonido s(11025, 8, 0.46);
  Ruido ruido(10);
  PasoBajo bajo(2600.0, s.frecuencia);
  PasoAlto alto(350.0, s.frecuencia);
  s.suma(0.0, 0.46, [&](double t) {
    const double forma = t < 0.16 ? t / 0.16 : std::max(0.0, 1.0 - (t - 0.16) / 0.24);
    const double aleteo = 0.65 + 0.35 * std::sin(kDosPi * 23.0 * t + 4.0 * t * t);
    return alto(bajo(ruido.siguiente())) * forma * forma * aleteo;
  });
  Ruido golpe(100);
  PasoBajo sordo(900.0, s.frecuencia);
  s.suma(0.36, 0.09,
         [&](double t) { return 1.4 * sordo(golpe.siguiente()) * Envolvente(t, 0.001, 0.015); });
  return s;
}

// 11: a lost bet: a short falling "bwomp".
Sonido Perdida() {
  Sonido s(24000, 16, 0.08);
  double fase = 0.0;
  s.suma(0.0, 0.08, [&](double t) {
    fase += kDosPi * (420.0 - 2200.0 * t) / s.frecuencia;
    const double onda = std::sin(fase) + 0.3 * std::sin(2 * fase) + 0.15 * std::sin(3 * fase);
    return onda * Envolvente(t, 0.004, 0.04);
  });
  return s;
}

// 12: a notice: a two-note chime.
Sonido Aviso() {
  Sonido s(22050, 8, 0.27);
  const auto campana = [](double base) {
    return [base](double t) {
      return Golpe(t, base, {{1.0, 1.0}, {2.01, 0.35}, {3.02, 0.12}}, 0.11, 0.003);
    };
  };
  s.suma(0.0, 0.27, campana(1318.5));   // E6
  s.suma(0.075, 0.2, campana(1760.0));  // A6
  return s;
}

// 14: the end of a hand: a short cheerful tune on a mallet instrument.
Sonido FinMano() {
  Sonido s(11025, 8, 4.19);
  // Notes as (start in beats, semitones from C5, length in beats).
  struct Nota {
    double pulso;
    int semitono;
    double largo;
  };
  const Nota notas[] = {
      {0, 0, 1},  {1, 4, 1},   {2, 7, 1},  {3, 12, 2}, {5, 9, 1},  {6, 12, 1},
      {7, 7, 2},  {9, 5, 1},   {10, 9, 1}, {11, 7, 1}, {12, 4, 1}, {13, 2, 1},
      {14, 7, 2}, {16, 12, 6}, {16, 7, 6}, {16, 4, 6}, {16, 0, 6},
  };
  const double pulso = 0.2;
  for (const Nota& n : notas) {
    const double f = 523.25 * std::pow(2.0, n.semitono / 12.0);
    const double caida = 0.18 + 0.16 * n.largo;
    s.suma(n.pulso * pulso, 4.19, [f, caida](double t) {
      return Golpe(t, f, {{1.0, 1.0}, {2.0, 0.25}, {3.99, 0.08}}, caida, 0.004);
    });
  }
  // A soft bass under the tune.
  const Nota bajos[] = {{0, -12, 4}, {5, -15, 4}, {9, -19, 3}, {12, -17, 4}, {16, -24, 6}};
  for (const Nota& n : bajos) {
    const double f = 523.25 * std::pow(2.0, n.semitono / 12.0);
    s.suma(n.pulso * pulso, 4.19, [f](double t) {
      return 0.45 * Golpe(t, f, {{1.0, 1.0}, {2.0, 0.2}}, 0.45, 0.01);
    });
  }
  // The last chord dies away instead of stopping short.
  const int desvanece = s.frecuencia / 2;
  for (int i = 0; i < desvanece; ++i) {
    s.muestras[static_cast<std::size_t>(s.total() - 1 - i)] *= static_cast<double>(i) / desvanece;
  }
  return s;
}

// 20: the shuffle: two riffles of card flicks, then the deck squared.
Sonido Barajar() {
  Sonido s(24000, 16, 2.13);
  Ruido azar(20);
  const auto riffle = [&](double inicio, double duracion, int cartas, std::uint32_t semilla) {
    Ruido ruido(semilla);
    double t = inicio;
    for (int k = 0; k < cartas; ++k) {
      const double avance = static_cast<double>(k) / cartas;
      const double fuerza = 0.5 + 0.5 * azar.uniforme();
      const double tono = 2500 + 2500 * azar.uniforme();
      auto filtro = std::make_shared<PasoAlto>(1200.0, s.frecuencia);
      s.suma(t, 0.012, [&ruido, filtro, fuerza, tono](double u) {
        return fuerza * ((*filtro)(ruido.siguiente()) * Envolvente(u, 0.0003, 0.0018) +
                         0.3 * std::sin(kDosPi * tono * u) * Envolvente(u, 0.0003, 0.0012));
      });
      // The flicks come faster towards the middle of the riffle.
      t += duracion / cartas * (1.25 - 0.5 * std::sin(M_PI * avance));
    }
    // The rustle of the cards rubbing under the flicks.
    Ruido roce(semilla + 1);
    auto pasoBajo = std::make_shared<PasoBajo>(3000.0, s.frecuencia);
    s.suma(inicio, duracion, [&roce, pasoBajo, duracion](double u) {
      return 0.12 * (*pasoBajo)(roce.siguiente()) * std::sin(M_PI * u / duracion);
    });
  };
  riffle(0.02, 0.78, 52, 201);
  riffle(0.95, 0.72, 52, 202);
  // The deck tapped square on the table.
  Ruido golpe(203);
  PasoBajo sordo(700.0, s.frecuencia);
  s.suma(1.86, 0.25, [&](double t) {
    return 1.3 * sordo(golpe.siguiente()) * Envolvente(t, 0.001, 0.02) +
           0.25 * std::sin(kDosPi * 140 * t) * Envolvente(t, 0.001, 0.03);
  });
  return s;
}

// 22: a chip landing: a clink and a smaller bounce.
Sonido Ficha() {
  Sonido s(24000, 16, 0.15);
  const auto clink = [](double t) {
    return Golpe(t, 3100, {{1.0, 1.0}, {1.58, 0.7}, {2.21, 0.45}, {2.87, 0.2}}, 0.022, 0.0003);
  };
  s.suma(0.0, 0.15, clink);
  s.suma(0.048, 0.1, [&](double t) { return 0.45 * clink(t * 1.03); });
  AnadeClic(s, 0.0, 4000, 0.001, 0.4, 22);
  return s;
}

// 24: a card sliding off the stock: a short swish.
Sonido SalidaCarta() {
  Sonido s(24000, 16, 0.25);
  Ruido ruido(24);
  PasoBajo bajo(6000.0, s.frecuencia);
  PasoAlto alto(1400.0, s.frecuencia);
  s.suma(0.0, 0.25, [&](double t) {
    const double forma = t < 0.04 ? t / 0.04 : std::exp(-(t - 0.04) / 0.06);
    return alto(bajo(ruido.siguiente())) * forma;
  });
  return s;
}

// 25: a card landing: a soft snap on the cloth.
Sonido CaidaCarta() {
  Sonido s(24000, 16, 0.18);
  Ruido ruido(25);
  PasoBajo bajo(1800.0, s.frecuencia);
  s.suma(0.0, 0.18, [&](double t) {
    return bajo(ruido.siguiente()) * Envolvente(t, 0.0005, 0.018) +
           0.35 * std::sin(kDosPi * 180 * t) * Envolvente(t, 0.001, 0.025);
  });
  AnadeClic(s, 0.0, 3000, 0.0015, 0.25, 250);
  return s;
}

// 26: a card blinking: a soft two-tone blip.
Sonido Parpadeo() {
  Sonido s(24000, 16, 0.11);
  s.suma(0.0, 0.06,
         [](double t) { return std::sin(kDosPi * 1568 * t) * Envolvente(t, 0.004, 0.02); });
  s.suma(0.045, 0.065,
         [](double t) { return std::sin(kDosPi * 2093 * t) * Envolvente(t, 0.004, 0.018); });
  return s;
}

}  // namespace

void GeneraSonidos() {
  const std::pair<int, Sonido (*)()> sonidos[] = {
      {4, Spin},         {6, Pulsar},      {7, Soltar},    {9, Boton},    {10, Pagina},
      {11, Perdida},     {12, Aviso},      {14, FinMano},  {20, Barajar}, {22, Ficha},
      {24, SalidaCarta}, {25, CaidaCarta}, {26, Parpadeo},
  };
  for (const auto& [id, sintetiza] : sonidos) {
    Sonido sonido = sintetiza();
    sonido.normaliza(sonido.bits == 8 ? 0.85 : 0.8);
    GuardaBytes(Wave(sonido), "sonidos/" + std::to_string(id) + ".wav");
  }
}

}  // namespace recursos
