# Sums up the output of match-sim:  match-sim --matches 400 --jobs 8 | jq -s -f Tools/MatchSim/summary.jq
def mean(f): (map(f) | add) / length * 100 | round / 100;
def total(f): map(f) | add;
def percent(part; whole): if whole == 0 then null else part / whole * 1000 | round / 10 end;
def share(test): percent(map(select(test)) | length; length);
def homePoints: if .goals[0] > .goals[1] then 1 elif .goals[0] == .goals[1] then 0.5 else 0 end;
def ratingGap: .rating[0] - .rating[1];

{
  matches: length,
  goals: mean(.goals | add),
  "draws %": share(.goals[0] == .goals[1]),
  "goalless %": share(.goals == [0, 0]),
  shots: mean(.shots | add),
  "on target %": percent(total(.onTarget | add); total(.shots | add)),
  "on target, no goal %": percent(total((.onTarget | add) - (.goals | add)); total(.onTarget | add)),
  passes: mean(.passes | add),
  "completed %": percent(total(.completedPasses | add); total(.passes | add)),
  corners: mean(.corners),
  throwIns: mean(.throwIns),
  goalKicks: mean(.goalKicks),
  fouls: mean(.fouls),
  offsides: mean(.offsides),
  "home goals %": percent(total(.goals[0]); total(.goals | add)),
  "home wins %": share(.goals[0] > .goals[1]),
  "home points %": percent(total(homePoints); length),
  "points of a team 12 better %": (map(select(ratingGap | fabs >= 12))
    | percent(total(if ratingGap > 0 then homePoints else 1 - homePoints end); length)),
  unfinished: map(select(.finished | not)) | length,
  errors: total(.errors),
  longestStall: map(.longestStall) | max,
  "game seconds a CPU second": (map(.gameSeconds / .cpuSeconds) | sort | .[length / 2 | floor] | round)
}
