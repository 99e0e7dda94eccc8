// The game lifecycle: preparing the active game and starting or resuming it.
#pragma once

// Prepares the active game and resumes a saved one, or leaves the table
// waiting for the user.
void IniciaJuego();
