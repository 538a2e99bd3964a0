#pragma once

#include "career/records/character_record.h"
#include "stage/text.h"

namespace driver {

/// A racing licence with the driver's photograph. Its origin is its centre.
class Licence : public stage::Node {
public:
    explicit Licence(const career::Looks& holder);

    void setHolder(const QString& name) { holder_->setText(name); }

private:
    stage::Text* holder_;
};

}  // namespace driver
