/*
 * Turns an elevation and a keypad position into the texts and the point that the drawing code
 * uses, without touching a drawing. Splitting the already rounded text keeps both parts in
 * agreement.
 */
#include "spot_texts.h"

#include <algorithm>

#include "Wendor/number.h"

SpotValueTexts SplitSpotValue(double v, int decimals) {
  char buffer[DTOA_MAX];
  _DtoA(&v, buffer, static_cast<short>(std::clamp(decimals, 0, 5)));
  SpotValueTexts texts;
  texts.whole = buffer;
  std::size_t point = texts.whole.find('.');
  // Without a point, find gives npos and substr takes the whole text.
  texts.integer = texts.whole.substr(0, point);
  if (point != std::string::npos) texts.decimal = texts.whole.substr(point);
  return texts;
}

bool IsOneSpotText(double h1, double h2, int decimals) { return h1 == h2 || decimals == 0; }

double SpotTextOffset(double markSize, double h1) { return 0.8 * (_f_iszero(markSize) ? h1 : markSize); }

SpotPlace PlaceSpotText(const PT& p, int position, double offset) {
  SpotPlace place{p, 0, 0};
  if (position < 1 || position > 9) return place;
  int column = (position - 1) % 3;  // 0 left, 1 centre, 2 right
  int row = (position - 1) / 3;     // 0 below, 1 level, 2 above
  // Position 9 is column 2, row 2: the point moves right and up, with both codes 0.
  place.point.x += (column - 1) * offset;
  place.point.y += (row - 1) * offset;
  place.horizontal = 2 - column;
  place.vertical = 8 - 4 * row;
  return place;
}
