#pragma once

// Every payload that a match sends over the event bus.
#include "Code/MatchEngine/Events/BallEvents.h"
#include "Code/MatchEngine/Events/MatchFlowEvents.h"
#include "Code/MatchEngine/Events/PlayerEvents.h"
