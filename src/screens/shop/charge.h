#pragma once

// Taking a price from the player. When there is too little, nothing is taken, the not-enough offer opens, and
// the answer is false.
namespace tallygrid::charge {

bool Coins(int coins);
bool Stamina(int stamina);

}  // namespace tallygrid::charge
