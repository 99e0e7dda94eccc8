/*
 * Loads the named cursor pictures from resources and caches them by upper-case name, misses
 * included. The same cache answers whether a name exists, gives sizes and hot spots, and builds
 * the Qt cursor for kPunteroPropio. Hiding the pointer pushes a blank override cursor, and a flag
 * keeps hide and show paired.
 */
#include "platform/Punteros.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <map>
#include <optional>
#include <string>

#include "platform/Interno.h"
#include "platform/Texto.h"

namespace plataforma {

namespace {

struct Cursor {
  QImage imagen;
  int calienteX = 0;
  int calienteY = 0;
};

// Cursor pictures are PNG files whose text field "HotSpot" reads "x,y".
const std::optional<Cursor>& CargaCursor(std::string_view nombre) {
  // A name with no picture is stored as an empty optional so it is not looked up again; returned
  // references stay valid because std::map never moves its entries.
  static std::map<std::string, std::optional<Cursor>> cache;
  // The name as turned by Mayusculas is both the cache key and the resource file name, so the same
  // name in any case shares one entry.
  const std::string clave = Mayusculas(nombre);
  auto it = cache.find(clave);
  if (it != cache.end()) return it->second;
  std::optional<Cursor> cursor;
  QImage imagen(":/cursores/" + QString::fromStdString(clave) + ".png");
  if (!imagen.isNull()) {
    cursor = Cursor{imagen, 0, 0};
    const QStringList punto = imagen.text("HotSpot").split(',');
    // "3, 5" gives the hot spot (3, 5) after trimming; anything that does not split into exactly
    // two parts leaves (0, 0), and a part that is not a number reads as 0.
    if (punto.size() == 2) {
      cursor->calienteX = punto[0].trimmed().toInt();
      cursor->calienteY = punto[1].trimmed().toInt();
    }
  }
  return cache.emplace(clave, std::move(cursor)).first->second;
}

}  // namespace

bool ExisteCursor(std::string_view nombre) {
  return CargaCursor(nombre).has_value();
}

bool DatosCursor(std::string_view nombre, int& ancho, int& alto, int& calienteX, int& calienteY) {
  const auto& cursor = CargaCursor(nombre);
  if (!cursor) return false;
  ancho = cursor->imagen.width();
  alto = cursor->imagen.height();
  calienteX = cursor->calienteX;
  calienteY = cursor->calienteY;
  return true;
}

namespace {
bool oculto = false;  // the pointer is hidden now
}  // namespace

void MuestraPunteroRaton(bool visible) {
  // Qt stacks override cursors, so the flag makes repeated hides push only once and a show without
  // a hide restore nothing.
  if (!visible && !oculto) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    oculto = true;
  } else if (visible && oculto) {
    QGuiApplication::restoreOverrideCursor();
    oculto = false;
  }
}

bool PunteroRatonVisible() {
  return !oculto;
}

namespace interno {

QCursor CursorDe(int codigo, const std::string& nombre) {
  switch (codigo) {
    case kPunteroFlechasHorizontales:
      return QCursor(Qt::SizeHorCursor);
    case kPunteroRelojArena:
      return QCursor(Qt::WaitCursor);
    case kPunteroProhibido:
      return QCursor(Qt::ForbiddenCursor);
    case kPunteroPropio:
      // An unknown name falls back to the arrow.
      if (const auto& cursor = CargaCursor(nombre)) {
        return QCursor(QPixmap::fromImage(cursor->imagen), cursor->calienteX, cursor->calienteY);
      }
      return QCursor(Qt::ArrowCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace interno

}  // namespace plataforma
