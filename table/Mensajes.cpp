#include "table/Mensajes.h"

#include <algorithm>
#include <memory>

#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/CeldasHoja.h"
#include "state/LineasFichero.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

int LineasMensaje = 0;
int BotonesMensaje = 0;
bool RespuestaMensaje = false;
bool AyudaPedida = false;
bool MensajeCentrado = false;

namespace {

constexpr plataforma::Color kGrisClaro = 0xC0C0C0;
constexpr plataforma::Color kGrisOscuro = 0x808080;
constexpr plataforma::Color kAzulMarino = 0x800000;
constexpr int kSonidoSincrono = 0;  // TocaSonido: any mode but 1 waits for the end

const plataforma::Fuente& FuenteTitulo() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 12.0, true, false, false};
  return fuente;
}

const plataforma::Fuente& FuenteTexto() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 9.75, false, false, false};
  return fuente;
}

DestinoMensajes& Destino() {
  static DestinoMensajes destino;
  return destino;
}

// What a button does to the answer flags.
void AnotaRespuesta(BotonMensaje boton) {
  if (boton == BotonMensaje::Si) RespuestaMensaje = true;
  if (boton == BotonMensaje::No) RespuestaMensaje = false;
  if (boton == BotonMensaje::Ayuda) AyudaPedida = true;
}

// A face for a button whose picture is not available: a raised grey square
// with its caption.
void DibujaCaraSencilla(plataforma::Superficie& cara, std::string_view rotulo) {
  const int w = cara.ancho();
  const int h = cara.alto();
  cara.rellena(kGrisClaro);
  cara.linea(0, 0, w - 1, 0, plataforma::kBlanco);
  cara.linea(0, 0, 0, h - 1, plataforma::kBlanco);
  cara.linea(w - 1, h - 1, w - 1, 0, kGrisOscuro);
  cara.linea(w - 1, h - 1, 0, h - 1, kGrisOscuro);
  const plataforma::Fuente fuente{"MS Sans Serif", 8.0, true, false, false};
  const int ancho = plataforma::Superficie::anchoTexto(rotulo, fuente);
  const int alto = plataforma::Superficie::altoTexto(fuente);
  cara.texto((w - ancho) / 2, (h - alto) / 2, rotulo, fuente, plataforma::kNegro);
}

// The face of Ayuda or Salir, copied from the table's sprite sheet.
void CopiaCaraDeHoja(plataforma::Superficie& cara, celdas::Celda celda, std::string_view rotulo) {
  if (MesaCreada()) {
    const plataforma::Superficie& hoja = mesa().Pic_BmpVario;
    if (hoja.ancho() >= celda.x + cara.ancho() && hoja.alto() >= celda.y + cara.alto()) {
      cara.copia(0, 0, cara.ancho(), cara.alto(), hoja, celda.x, celda.y);
      return;
    }
  }
  DibujaCaraSencilla(cara, rotulo);
}

// The face of Sí or No, from the built-in picture of that name.
void CargaCaraPropia(plataforma::Superficie& cara, std::string_view recurso,
                     std::string_view rotulo) {
  plataforma::Superficie imagen;
  if (imagen.cargaRecurso(recurso) && !imagen.vacia()) {
    cara.copiaEstirada(0, 0, cara.ancho(), cara.alto(), imagen, 0, 0, imagen.ancho(),
                       imagen.alto());
    return;
  }
  DibujaCaraSencilla(cara, rotulo);
}

// A label: light grey, its text wrapped at its width, one line every `paso`
// pixels; what does not fit is cut off.
void DibujaEtiqueta(plataforma::Control& etiqueta, std::string_view texto,
                    const plataforma::Fuente& fuente, plataforma::Color tinta, int paso) {
  plataforma::Superficie& s = etiqueta.superficie();
  s.rellena(kGrisClaro);
  const auto mide = [&fuente](std::string_view t) {
    return plataforma::Superficie::anchoTexto(t, fuente);
  };
  int y = 0;
  for (const std::string& linea : ParteTextoEnLineas(texto, s.ancho(), mide)) {
    if (y >= s.alto()) break;
    s.texto(0, y, linea, fuente, tinta);
    y += paso;
  }
}

// Sunken 1-pixel frame round a label, with a margin of 6 pixels on its left.
void DibujaMarcoHundido(plataforma::Superficie& s, int x, int y, int w, int h) {
  s.linea(x - 6, y - 1, x + w, y - 1, kGrisOscuro);
  s.linea(x - 6, y - 1, x - 6, y + h, kGrisOscuro);
  s.linea(x + w, y + h, x + w, y, plataforma::kBlanco);
  s.linea(x + w, y + h, x - 5, y + h, plataforma::kBlanco);
}

// One instance of the window, built for one message and gone after it.
class DialogoMensaje {
 public:
  DialogoMensaje(const std::string& titulo, const std::string& texto)
      : disposicion(CalculaDisposicionMensaje(LineasMensaje, BotonesMensaje)),
        ventana(disposicion.ancho, disposicion.alto, {titulo, false, false}),
        Tex_Titulo(ventana),
        Tex_Mensaje(ventana),
        Pic_Si(ventana),
        Pic_No(ventana),
        Pic_BotAyuda(ventana),
        Pic_BotSalir(ventana) {
    Carga(titulo, texto);
  }

  // The window's size comes from the layout, which is therefore built first.
  DisposicionMensaje disposicion;
  plataforma::Ventana ventana;

 private:
  plataforma::Control Tex_Titulo;
  plataforma::Control Tex_Mensaje;
  plataforma::Control Pic_Si;
  plataforma::Control Pic_No;
  plataforma::Control Pic_BotAyuda;
  plataforma::Control Pic_BotSalir;
  bool respondido_ = false;  // answered: a later press or key does nothing

  void Carga(const std::string& titulo, const std::string& texto);
  void ColocaBoton(plataforma::Control& boton, const SitioBoton& sitio, BotonMensaje respuesta,
                   std::string_view ayuda);
  void Pulsa(BotonMensaje boton);
};

void DialogoMensaje::Carga(const std::string& titulo, const std::string& texto) {
  // 1. A message shown over an hourglass or a no-drop pointer shows the arrow.
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);

  // 2-3. Size and place.
  ventana.mueve(disposicion.izquierda, disposicion.arriba);
  plataforma::Superficie& s = ventana.superficie();
  s.rellena(kGrisClaro);

  // 4. Outer relief, 2 pixels wide.
  const int w = s.ancho();
  const int h = s.alto();
  s.linea(1, 1, w - 1, 1, plataforma::kBlanco, 2);
  s.linea(1, 1, 1, h - 1, plataforma::kBlanco, 2);
  s.linea(w - 1, h - 1, w - 1, 1, kGrisOscuro, 2);
  s.linea(w - 1, h - 1, 1, h - 1, kGrisOscuro, 2);

  // 5. Labels.
  Tex_Titulo.mueve(20, 15, kAnchoEtiquetaMensaje, 20);
  Tex_Mensaje.mueve(20, 50, kAnchoEtiquetaMensaje, disposicion.altoTexto);
  DibujaEtiqueta(Tex_Titulo, titulo, FuenteTitulo(), kAzulMarino, 20);
  DibujaEtiqueta(Tex_Mensaje, texto, FuenteTexto(), plataforma::kNegro, kAltoLineaMensaje);

  // 6. Sunken frames, title first.
  DibujaMarcoHundido(s, Tex_Titulo.x(), Tex_Titulo.y(), Tex_Titulo.ancho(), Tex_Titulo.alto());
  DibujaMarcoHundido(s, Tex_Mensaje.x(), Tex_Mensaje.y(), Tex_Mensaje.ancho(), Tex_Mensaje.alto());

  // 7. The buttons of the set; the others stay hidden.
  Pic_Si.redimensiona(55, 55);
  Pic_No.redimensiona(55, 55);
  Pic_BotAyuda.redimensiona(50, 50);
  Pic_BotSalir.redimensiona(50, 50);
  CargaCaraPropia(Pic_Si.superficie(), "Si", "Sí");
  CargaCaraPropia(Pic_No.superficie(), "No", "No");
  CopiaCaraDeHoja(Pic_BotAyuda.superficie(), celdas::kAyuda, "Ayuda");
  CopiaCaraDeHoja(Pic_BotSalir.superficie(), celdas::kSalir, "Salir");
  ColocaBoton(Pic_Si, disposicion.si, BotonMensaje::Si, "Aceptar");
  ColocaBoton(Pic_No, disposicion.no, BotonMensaje::No, "Cancelar");
  ColocaBoton(Pic_BotAyuda, disposicion.ayuda, BotonMensaje::Ayuda, "Ayuda");
  ColocaBoton(Pic_BotSalir, disposicion.salir, BotonMensaje::Salir, "Salir del mensaje");

  // Keys: Esc cancels, any other character presses the default button. The
  // same key comes both as a key-down and as a character; only Esc is taken
  // from the first, and the answer is given once.
  const int botones = BotonesMensaje;
  ventana.alTeclear = [this, botones](int codigo) {
    Pulsa(BotonDeTecla(botones, codigo == plataforma::kTeclaEscape));
  };
  ventana.alBajarTecla = [this, botones](int tecla, int) {
    if (tecla == plataforma::kTeclaEscape) Pulsa(BotonDeTecla(botones, true));
  };
  ventana.alPedirCierre = [this, botones] { Pulsa(BotonDeTecla(botones, true)); };
}

void DialogoMensaje::ColocaBoton(plataforma::Control& boton, const SitioBoton& sitio,
                                 BotonMensaje respuesta, std::string_view ayuda) {
  if (sitio.lado == 0) {
    boton.oculta();
    return;
  }
  boton.mueve(sitio.x, sitio.y);
  boton.ponAyuda(ayuda);
  PonCursor(boton, "ManoIndice");
  boton.alPulsar = [this, respuesta](const plataforma::EventoRaton& evento) {
    if (evento.boton == plataforma::kBotonIzquierdo) Pulsa(respuesta);
  };
  boton.muestra();
}

void DialogoMensaje::Pulsa(BotonMensaje boton) {
  if (respondido_ || boton == BotonMensaje::Ninguno) return;
  respondido_ = true;
  if (boton == BotonMensaje::Salir) Pic_BotSalir.ponPuntero(plataforma::kPunteroRelojArena);
  TocaSonido(kSonidoSincrono, SonidoBoton);
  AnotaRespuesta(boton);
  ventana.cierra();
}

DialogoMensaje*& DialogoAbierto() {
  static DialogoMensaje* dialogo = nullptr;
  return dialogo;
}

}  // namespace

BotonMensaje BotonDeTecla(int Botones, bool Escape) {
  switch (Botones) {
    case kBotonesSiNo:
      return Escape ? BotonMensaje::No : BotonMensaje::Si;
    case kBotonesAyudaSalir:
      return Escape ? BotonMensaje::Salir : BotonMensaje::Ayuda;
    default:
      return BotonMensaje::Salir;
  }
}

DisposicionMensaje CalculaDisposicionMensaje(int Lineas, int Botones) {
  const int lineas = std::max(0, Lineas);
  DisposicionMensaje d;
  d.ancho = kAnchoMensaje;
  d.alto = 136 + kAltoLineaMensaje * lineas;
  d.altoTexto = kAltoLineaMensaje * lineas + 3;
  const int anchoCentrado = MensajeCentrado ? AnchoPantalla : AnchoMesa;
  d.izquierda = (anchoCentrado - d.ancho) / 2;
  d.arriba = (AltoPantalla - d.alto) / 2;
  const int base = 53 + kAltoLineaMensaje * lineas;  // bottom of the text label
  switch (Botones) {
    case kBotonesSiNo:
      d.si = {85, base + 13, 55};
      d.no = {250, base + 13, 55};
      break;
    case kBotonesAyudaSalir:
      d.ayuda = {172, base + 20, 50};
      d.salir = {337, base + 20, 50};
      break;
    default:
      d.salir = {337, base + 20, 50};
      break;
  }
  return d;
}

std::vector<std::string> ParteTextoEnLineas(std::string_view texto, int ancho,
                                            const std::function<int(std::string_view)>& mide) {
  std::vector<std::string> lineas;
  // Paragraphs end where the lines of a file do.
  for (std::string_view parrafo : PartePorLineas(texto)) {
    std::string linea;
    std::string blancos;        // blanks waiting between the line and the next word
    bool continuacion = false;  // the line follows a wrap: its leading blanks go
    std::size_t i = 0;
    while (i < parrafo.size()) {
      const bool esBlanco = parrafo[i] == ' ';
      std::size_t fin = i;
      while (fin < parrafo.size() && (parrafo[fin] == ' ') == esBlanco) ++fin;
      const std::string_view trozo = parrafo.substr(i, fin - i);
      i = fin;
      if (esBlanco) {
        if (!(linea.empty() && continuacion)) blancos += trozo;
        continue;
      }
      std::string prueba = linea + blancos + std::string(trozo);
      blancos.clear();
      if (mide(prueba) <= ancho) {
        linea = std::move(prueba);
        continue;
      }
      if (!linea.empty()) lineas.push_back(linea);
      continuacion = true;
      // The word on a line of its own, cut where it stops fitting.
      std::string palabra(trozo);
      while (mide(palabra) > ancho && plataforma::Len(palabra) > 1) {
        int cabe = 1;
        while (cabe + 1 < plataforma::Len(palabra) &&
               mide(plataforma::Left(palabra, cabe + 1)) <= ancho) {
          ++cabe;
        }
        lineas.push_back(plataforma::Left(palabra, cabe));
        palabra = plataforma::Mid(palabra, cabe + 1);
      }
      linea = palabra;
    }
    lineas.push_back(linea);
  }
  return lineas;
}

void DesviaMensajes(DestinoMensajes destino) {
  Destino() = std::move(destino);
}

plataforma::Ventana* VentanaMensajeAbierta() {
  return DialogoAbierto() ? &DialogoAbierto()->ventana : nullptr;
}

void MuestraMensaje(const std::string& Titulo, const std::string& Texto, int Lineas, int Botones) {
  LineasMensaje = Lineas;
  BotonesMensaje = Botones;
  // Only Sí answers a question with true: an earlier answer never leaks through.
  if (Botones == kBotonesSiNo) RespuestaMensaje = false;
  if (Destino()) {
    const DestinoMensajes destino = Destino();  // it may replace itself
    AnotaRespuesta(destino(Titulo, Texto, Lineas, Botones));
    return;
  }
  // A fresh instance every time; an earlier one still open is unloaded.
  if (DialogoAbierto()) DialogoAbierto()->ventana.cierra();
  auto dialogo = std::make_unique<DialogoMensaje>(Titulo, Texto);
  DialogoAbierto() = dialogo.get();
  dialogo->ventana.muestraModal();
  if (DialogoAbierto() == dialogo.get()) DialogoAbierto() = nullptr;
}

int LineasDeMensaje(std::string_view Texto) {
  const auto mide = [](std::string_view t) {
    return plataforma::Superficie::anchoTexto(t, FuenteTexto());
  };
  const int lineas =
      static_cast<int>(ParteTextoEnLineas(Texto, kAnchoEtiquetaMensaje, mide).size());
  // The dialog is 136 pixels plus its lines tall.
  const int caben = (std::max(AltoPantalla, 600) - 136) / kAltoLineaMensaje;
  return std::clamp(lineas, 1, caben);
}

void AvisaAyudaNoAbierta(const std::string& pagina) {
  const std::string texto = "No se ha podido abrir la página de ayuda " + pagina + ".";
  MuestraMensaje("Ayuda de la aplicación", texto, LineasDeMensaje(texto), kBotonesSalir);
}
