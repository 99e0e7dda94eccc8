// The general settings file NPX31.INI: one line of 125 columns, the active
// game in columns 1-2, the sound in 3-4 and the speed in 5-7.
#include <optional>
#include <string>

#include "platform/Ficheros.h"
#include "platform/Texto.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/LineasFichero.h"
#include "table/Mensajes.h"
#include "table/MensajesFichero.h"

namespace {

constexpr int kLargoLineaGeneral = 125;

// The reader's error step: the number is kept and, unless it is an
// overflow, shown; reading then goes on with the next statement.
void TrataErrorGeneral(int numero) {
  ErrorFichero = numero;
  if (numero == kErrorDesbordamiento) return;
  const std::string texto = numero == kErrorFicheroNoEncontrado
                                ? TextoFicheroNoEncontrado(kFicheroGeneral)
                                : "IDC ERROR " + std::to_string(numero);
  MuestraMensaje(kTituloErrorCarga, texto, 3, kBotonesSalir);
}

bool EscribeConfiguracionGeneral() {
  std::string linea = LineaEnBlanco(kLargoLineaGeneral);
  PonEnColumna(linea, 1, plataforma::Format(CodigoJuego, "00"));
  PonEnColumna(linea, 3, FormatoBooleano(Sonido));
  PonEnColumna(linea, 5, plataforma::Format(VelocidadJuego, "000"));
  return plataforma::EscribeFichero(plataforma::Ruta(CarpetaTrabajo, kFicheroGeneral),
                                    LineaEntreComillas(linea));
}

}  // namespace

void LeeConfiguracionGeneral() {
  // 1. From here every error goes through the error step.
  ErrorFichero = 0;

  // 2. Open the file.
  const std::string ruta = plataforma::Ruta(CarpetaTrabajo, kFicheroGeneral);
  const std::optional<std::string> contenido = plataforma::LeeFichero(ruta);
  if (!contenido) {
    TrataErrorGeneral(plataforma::Existe(ruta) ? kErrorPermisoDenegado : kErrorFicheroNoEncontrado);
  }

  // 3. Read the line; each field that fails keeps its setting's value.
  if (ErrorFichero == 0) {
    LectorLineas lector(*contenido);
    std::string campo;
    if (!lector.Lee(campo)) TrataErrorGeneral(kErrorFinDeFichero);
    if (const int error = ConvierteEntero(Columnas(campo, 1, 2), CodigoJuego))
      TrataErrorGeneral(error);
    if (const int error = ConvierteBooleano(Columnas(campo, 3, 2), Sonido))
      TrataErrorGeneral(error);
    if (const int error = ConvierteEntero(Columnas(campo, 5, 3), VelocidadJuego))
      TrataErrorGeneral(error);
  }

  // 4. Into range. (Sonido, a Boolean in memory, is always -1 or 0.)
  if (!EsCodigoJuego(CodigoJuego)) CodigoJuego = kJuegoPoker;
  if (VelocidadJuego < 0 || VelocidadJuego > 100) VelocidadJuego = 50;

  // 5. After any error the file is written anew, which repairs it.
  if (ErrorFichero != 0 && !EscribeConfiguracionGeneral()) TrataErrorGeneral(kErrorAccesoFichero);
}

bool GrabaConfiguracionGeneral() {
  if (EscribeConfiguracionGeneral()) return true;
  AvisaFicheroNoGrabado(kFicheroGeneral);
  return false;
}
