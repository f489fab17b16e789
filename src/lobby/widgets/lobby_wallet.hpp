#pragma once
// The amounts that price buttons compare against.
namespace lobby_wallet {

double gold();
double gem();
double gold_added();  // the gold above the cap

}  // namespace lobby_wallet
