/*
 * Holds the last announced results and signals changes, updating the state before emitting so
 * directly connected slots find it current.
 */
#include "ui/common/results_feed.hpp"

#include <utility>

namespace satsteam {

ResultsFeed::ResultsFeed(BoxCaptions captions, QObject* parent)
    : QObject(parent), captions_(std::move(captions)) {}

void ResultsFeed::announce(ShownResults results) {
    current_ = std::move(results);
    emit shown(*current_);
}

void ResultsFeed::withdraw() {
    // With nothing announced, or already withdrawn, no signal goes out.
    if (current_) {
        current_.reset();
        emit emptied();
    }
}

} // namespace satsteam
