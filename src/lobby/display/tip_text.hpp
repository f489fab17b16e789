#pragma once
// A random tip of the loading screens, shown once when it starts.
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "ui/label.hpp"

class TipText : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_TipText;
    int TipTextNumber = 0;  // set in scenes; nothing reads it
    void start() override;
};
