// The results the main window shows, for the windows that follow them: the last CALCULATE's
// while they stand, announced as they come and as they go, with the captions of the boxes.
#pragma once

#include "ui/common/shown_results.hpp"

#include <QObject>

#include <optional>

namespace satsteam {

class ResultsFeed : public QObject {
    Q_OBJECT

public:
    explicit ResultsFeed(BoxCaptions captions, QObject* parent = nullptr);

    const BoxCaptions& captions() const { return captions_; }

    /// The results shown; null while there are none.
    const ShownResults* current() const { return current_ ? &*current_ : nullptr; }

    /// A CALCULATE has shown `results`.
    void announce(ShownResults results);
    /// The results shown are gone; nothing is announced when there were none.
    void withdraw();

signals:
    void shown(const satsteam::ShownResults& results);
    void emptied();

private:
    BoxCaptions captions_;
    std::optional<ShownResults> current_;
};

} // namespace satsteam
