# Whole matches finish without an error, and a seed plays the same match alone, in a batch and beside others.
function(simulate result)
    execute_process(COMMAND ${MATCH_SIM} ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(output MATCHES "\"errors\":[1-9]")
        message(FATAL_ERROR "match-sim ${ARGN} logged errors:\n${output}")
    endif()
    string(REGEX MATCHALL "\"digest\":\"[0-9a-f]+\"" digests "${output}")
    set(${result} ${digests} PARENT_SCOPE)
endfunction()

simulate(inTurn --seed 40 --matches 2)
simulate(together --seed 40 --matches 2 --jobs 2)
simulate(alone --seed 41)

list(GET inTurn 0 first)
list(GET inTurn 1 second)
if(NOT together STREQUAL inTurn OR NOT alone STREQUAL second OR first STREQUAL second)
    message(FATAL_ERROR "In turn: ${inTurn}\nTogether: ${together}\nThe second alone: ${alone}")
endif()
