#pragma once

#include <vector>

// The tool's own short rules for pouring a finished move into cups and queue places. Try-play
// itself plays by the game's board; these serve a quick check of a cup layout by hand.
namespace editor {

struct TryCup {
  int ColorIdHole = 0;
  int humanOnHole = 0;
  bool isExited = false;

  int AmountHumanLeftCanGoHole() const;
};

struct TryQueuePlace {
  int CurrentColorIdQueue = -1;
  int NumberSeatOnQueuePlace = 0;

  int NumberSeatLeft() const;
  bool IsEmpty() const { return NumberSeatOnQueuePlace <= 0; }
  bool IsFull() const;
};

/// Cup columns, each front first, and the queue places.
struct TryBoard {
  std::vector<std::vector<TryCup>> ListVerticalHoleExit;
  std::vector<TryQueuePlace> ListQueuePlace;
};

enum class TryOutcome { Playing, Won, Lost };

/// The front cups that can take the colour, fullest first; ties in column order.
std::vector<TryCup*> GetListHoleExitCanGo(TryBoard& board, int idColor);

/// The least filled place of the colour, else the least filled empty place; null when none has
/// room.
TryQueuePlace* GetQueuePlaceSameColor(TryBoard& board, int colorId);

/// Seats `amountCheck` people of the colour in queue places. Returns how many were seated, or -1
/// when the places ran out of room for them.
int CheckHumanGoToQueuePlace(TryBoard& board, int amountCheck, int idColor);

/// One pass of the queue places, the least filled first, into the front cups of their colours.
/// Whether some place found such a cup. Leaves `ListQueuePlace` in that order.
bool CheckQueuePlaceMove(TryBoard& board);

/// Whether every column has run out of cups.
bool CheckWin(const TryBoard& board);

/// Pours one move: into the front cups of its colour, the overflow into queue places, and then the
/// queue into cups until nothing more moves. A cup that is full leaves its column.
TryOutcome CheckHoleExit(TryBoard& board, int idColor, int amountHole);

}  // namespace editor
