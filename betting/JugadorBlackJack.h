// The Black Jack computer player: how much a player seat bets, and during
// play whether it takes insurance, splits, doubles and stands, by its level
// (NivelJuego), its character (CaracterJugador), its funds against a reserve
// drawn from the initial stake, the bank's first card and the turn's random
// number (Azar). It decides for JugadorActual and its series SerieActual, at
// level 100 while ModoTutor is set (the seat's level is given back); it only
// leaves its answers in ApuestaDecidida (Fase 2) or in DecideSeguro,
// DecideAbrir, DecideDoblar and DecidePlantarse (Fase 4), and the same
// state and Azar always give the same answers. The bank never asks it: its
// play is a fixed rule.
#pragma once

// The reserve a seat of character Caracter keeps: half the initial stake
// for an Agresivo, 0.8 of it for a Medio, 1.2 times it for a Conservador.
int ReservaBlackJack(int Caracter);

// The split table: a pair of number Numero is split against the bank's
// first card Banca (numbers, As 1).
bool AbreSegunTabla(int Numero, int Banca);

// The double table for a two-card total against the bank's first card.
bool DoblaSegunTabla(int Total, int Banca);

// The stand table for a total, hard (no As counted 11) or soft.
bool PlantaSegunTabla(int Total, bool Dura, int Banca);

void DecideJugadaBJ();
