// The end of a game and the history of finished games: the winner's
// announcement, and one record per game in the game's history file
// "NPX" + two-digit game code + "31.HIS" of the work folder: 180 characters
// and CR LF, oldest game first.
#pragma once

#include <string>
#include <vector>

#include "platform/Texto.h"
#include "state/Tabla.h"

constexpr int kLargoRegistroHistorico = 180;                       // characters of a record
constexpr int kLargoLineaHistorico = kLargoRegistroHistorico + 2;  // with its CR LF
constexpr int kLargoNombreHistorico = 9;
constexpr int kLargoValorHistorico = 5;

// One finished game as the history file holds it: every field is the text of
// its columns, blanks included (a blank field is an empty slot).
struct RegistroHistorico {
  std::string Fecha;                        // columns 1-8, yyyymmdd
  std::string Hora;                         // 9-12, hhmm
  Tabla<std::string, 4> Ganadores;          // 1..3 at 13, 22, 31: names, 9 columns each
  Tabla<std::string, 4> ValoresGanadores;   // 1..3 at 40, 45, 50: 5 columns each
  Tabla<std::string, 4> Perdedores;         // 1..3 at 55, 64, 73
  Tabla<std::string, 4> ValoresPerdedores;  // 1..3 at 82, 87, 92
  std::string Modalidad;                    // 97: "2" a game played in pairs, "1" otherwise
  std::string Linea;  // the whole 180 characters: their text order is the games' time order
};

// The history file of a game.
std::string NombreFicheroHistorico(int codigo);

// The 180 characters of a record ended at `fecha` (UTF-8 in memory): up to
// three winners and three losers with their values (names cut to 9
// characters, values right-aligned in 5), and "2" in column 97 for pairs.
std::string FormaRegistroHistorico(const plataforma::FechaHora& fecha,
                                   const std::vector<std::string>& Ganadores,
                                   const std::vector<int>& ValoresGanadores,
                                   const std::vector<std::string>& Perdedores,
                                   const std::vector<int>& ValoresPerdedores, bool Parejas);

// Appends the record of a game ending now to the active game's history file,
// in one write. A last line without its line end (a record cut short) is
// first completed with blanks and a CR LF, so the new record starts a line
// of its own. A file that cannot be written stays as it was; nothing is said.
void ActualizaHistorico(const std::vector<std::string>& Ganadores,
                        const std::vector<int>& ValoresGanadores,
                        const std::vector<std::string>& Perdedores,
                        const std::vector<int>& ValoresPerdedores, bool Parejas);

// The records of game `codigo`'s history file, oldest first, one per line
// (ended by CR LF, LF or a lone CR): a line short of 180 characters
// (trailing blanks lost) is padded with blanks; a longer one, or one whose
// date, time or pairs mark is not one, is left out. A missing file is an
// empty history. Reading never changes the file.
std::vector<RegistroHistorico> LeeHistorico(int codigo);

// The end of a game other than Black Jack, GanadorPartida being set: the
// winner is announced, the record is appended when the user agrees, and the
// table is left waiting for a new game.
void FinalPartida();

// No game in progress any more: the table cleared and the exit, new game and
// rules buttons usable.
void QuitaPartidaDeLaMesa();
