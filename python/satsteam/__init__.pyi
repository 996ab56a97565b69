from satsteam import correlation as correlation, if97 as if97

# The names of the phase codes of satsteam.if97.State.phase.
PHASES: tuple[str, str, str, str]
# The phase code of an element refused with errors="nan".
REFUSED_PHASE: int
