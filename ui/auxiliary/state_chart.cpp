#include "ui/auxiliary/state_chart.hpp"

// Drawn by Qt Charts; until then an empty panel.

namespace satsteam {

StateChart::StateChart(QWidget* parent) : QWidget(parent) {}
void StateChart::setUnits(const steam::Units&) {}
void StateChart::setKind(ChartKind) {}
ChartKind StateChart::kind() const { return ChartKind::TemperatureEntropy; }
void StateChart::showStates(const std::vector<ChartPoint>&, bool) {}
void StateChart::clearStates() {}
bool StateChart::savePng(const QString&) const { return false; }
bool StateChart::saveSvg(const QString&) const { return false; }
const QLineSeries* StateChart::liquidSide() const { return nullptr; }
const QLineSeries* StateChart::vapourSide() const { return nullptr; }
const QScatterSeries* StateChart::markedPoints() const { return nullptr; }
QString StateChart::readout() const { return {}; }

} // namespace satsteam
