# One seed and one script give the same tree twice over the engine showcase; another seed gives
# another run.
function(drive seed result)
    execute_process(COMMAND ${DRIVE} --scene EngineShowcase --seed ${seed} ${SCRIPT} WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE output RESULT_VARIABLE code ERROR_QUIET)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "the driver failed with seed ${seed}: ${code}\n${output}")
    endif()
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

drive(5 first)
drive(5 second)
drive(6 other)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same seed and script gave two different trees")
endif()
if(first STREQUAL other)
    message(FATAL_ERROR "two seeds gave the same run: the seed does not reach the game")
endif()
string(LENGTH "${first}" length)
if(length LESS 1000)
    message(FATAL_ERROR "the tree is too short to compare:\n${first}")
endif()
