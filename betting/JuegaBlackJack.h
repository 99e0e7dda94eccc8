// The Black Jack driver: hand after hand against the bank (seat 2) until the
// bank or every player has run out of funds, or the game stops being in
// progress. A hand is the bets seat by seat, the deal, each player's play
// series by series with the offers of insurance, doubling and splitting,
// and the end of the hand: the bank's play, the summary, the settlement,
// the hand record and the test for the end of the game.
#pragma once

void JuegaBlackJack();

// The end of a hand once every player has played: the bank draws while a
// player's series is live and it stands below 17, the summary, every
// series settled (insurance first, then bet and double, every payment
// within the bank's funds), the hand record, the wait for Continue and the
// end test. False when no further hand follows: the game ended
// (FinalPartidaBJ) or stopped being in progress.
bool FinalManoBlackJack();
