// The set-up of the active game on the table: its deck with the files and the
// picture it reads, and the rest of a game start's tables.
#pragma once

// Sets up the deck, its rules and its tables for CodigoJuego with the active
// rules and seats, reads PkFDes.npx (Póker) and loads the deck picture into
// the table window (when there is one). A damaged PkFDes.npx, or a missing
// or damaged picture, is told in a message that names the file; the game
// goes on without it (a plain deck in the picture's place).
void ConfiguraBaraja();

// The deck picture of TipoBaraja from the work folder into the table window.
// One that is missing, cannot be read whole or has the wrong size is told in
// a message that names the file, and the table window gets a plain deck in
// its place: blank faces with each card's marks and name.
void CargaImagenBaraja();

// The game-start set-up: the fixed tables, partners, orientations, turn step,
// chip values, the stock's place, the per-game flags, the deck
// (ConfiguraBaraja) and the turned card pictures.
void InicializaTablas();
