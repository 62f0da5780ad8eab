#pragma once

namespace tam {

// Where a writing box shows the sign of a word once it is settled (the Shops page's shop
// signs); the page hides it again itself.
class SignBoard {
  public:
    virtual ~SignBoard() = default;
    virtual void showSign(int item) = 0;
};

}  // namespace tam
