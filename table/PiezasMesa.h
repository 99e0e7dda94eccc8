// What lies on the table, in the order it was put down: every picture the
// table's drawing procedures leave on the cloth (cards, piles, stakes, boxes,
// names, labels, markers) is a piece here, with the box it covers, what it
// shows and how to paint it. Taking a piece off paints its box again from
// the pieces that stay, so that whatever it crossed stays whole, and what was
// put down later lies on top, as on a real table. The cloth's picture is
// always the painting of these pieces, one over the other, on bare green.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "table/Dibujo.h"

// What a piece belongs to: taking something off the table names it.
enum class Sitio {
  Cartas,          // the cards of seat n's hand, and any card landing in it
  Rotulo,          // seat n's hand label
  Nombre,          // seat n's name
  Pila,            // seat n's pile (0 the pot) of chips of denomination m
  ImporteFichas,   // the funds box under seat n's piles (0 the pot)
  BazasGanadas,    // seat n's pile of won tricks
  Apuesta,         // what lies on seat n's stake spot: chips or the sad face
  ImporteApuesta,  // the amount box beside seat n's stake spot
  Mazo,            // a face-down pile (stock, discards) whose corner is (n, m)
  Baza,            // the card seat n put on the trick
  Cinquillo,       // a card of the Cinquillo layout, suit n and number m
  Indicador,       // seat n's marker
  Rejilla,         // the miniature of row n, column m of the grid a hand is dealt from
};

// A piece's owner.
struct Clave {
  Sitio sitio = Sitio::Cartas;
  int n = 0;
  int m = 0;
};

// As n or m of what an erase takes: every one.
constexpr int kCualquiera = -1;

// What a piece shows, for whoever compares the table with the game.
struct Contenido {
  int palo = 0;       // a card: suit 1..5, also when it lies face down
  int numero = 0;     // and its number
  int cara = 0;       // kCaraVista or kCaraDorso
  int mitad = 0;      // 1: the half nearer its owner covered
  int cantidad = 0;   // chips of a pile, cards of a face-down pile, an amount
  int ficha = 0;      // a chip's denomination 1..6, also of a pile's chips
  std::string texto;  // a name, a label, an amount as written
};

// Paints a piece on `destino`, whose top-left pixel stands for the table's
// (origenX, origenY).
using Pintor = std::function<void(plataforma::Superficie& destino, int origenX, int origenY)>;

// The core of a piece that paints no stretch whole.
constexpr Caja kSinNucleo{0, 0, -1, -1};

struct Pieza {
  Clave clave;
  Caja caja;  // every pixel it may paint, far edge included
  Contenido contenido;
  Pintor pinta;
  // A box inside its own in which it paints every pixel whatever lies under
  // it (a card inside its rounded outline): nothing under it there shows.
  Caja nucleo = kSinNucleo;
};

// Whether two boxes share a pixel; each covers x .. x + ancho and
// y .. y + alto, far edges included, so boxes touching at one edge meet.
bool SeCruzan(const Caja& a, const Caja& b);

// The boxes with those that meet joined into the box round both, until
// none meet: what an erase of them all paints, each stretch once.
std::vector<Caja> UneCajas(std::vector<Caja> cajas);

// Puts a piece down on top of everything and paints it. Its core, where it
// has one, spares an erase the painting of what lies under it there.
void PonPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta,
              const Caja& nucleo = kSinNucleo);

// Puts a piece down in place of what its owner (the same sitio, n and m)
// had on the table: for an owner that shows one thing at a time, as a stake
// spot shows only its last chip. A piece whose core covers the one it
// replaces, with nothing put down later across it, is only painted over it.
void CambiaPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta,
                 const Caja& nucleo = kSinNucleo);

// Takes off the table every piece of `sitio` whose n and m match (kCualquiera
// matches any), painting each box it covered again from what stays.
void QuitaPiezas(Sitio sitio, int n = kCualquiera, int m = kCualquiera);

// The same for the pieces of every owner named (each n and m as given, or
// kCualquiera), all in one erase: boxes that lie close are painted again as
// the one box round them all.
void QuitaPiezas(std::initializer_list<Clave> duenos);

// Paints the table green over (X, Y)..(X + Ancho, Y + Alto), far corner
// included, with every piece that crosses the box painted again in its
// order: nothing is lost that is still on the table.
void BorraZona(int X, int Y, int Ancho, int Alto);

// Forgets the cores of the pieces on the table, which stay as they are: for
// when a picture they paint from changes, and what they paint whole with it.
void OlvidaNucleos();

// Takes everything off the table and paints it bare, without showing it.
void VaciaMesa();

// Clears the table's whole drawing to its green and shows it; the button bar
// and the controls on the table are not touched.
void BorraMesa();

// The pieces on the table, the first put down first.
const std::vector<Pieza>& PiezasEnLaMesa();
