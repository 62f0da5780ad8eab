#pragma once

namespace tam {

// Where a writing box shows the sign of a word once it is settled (a shop's sign over its
// door, say), on a page whose record asks for it; the page hides it again itself.
class SignBoard {
  public:
    virtual ~SignBoard() = default;
    virtual void showSign(int item) = 0;
};

}  // namespace tam
