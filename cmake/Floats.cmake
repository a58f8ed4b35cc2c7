# Our float arithmetic rounds after every operation, on every processor. gcc
# fuses a multiply and an add into one instruction wherever the processor has
# one (64-bit Arm always does, and so does clang for Android, within an
# expression), and the fused result skips a rounding: the same source then
# gives different last bits on a phone and on the x86-64 machines the tests
# and the content are made on. Such bits reached the run report (the spread
# of the hit errors) and could tip any comparison near its edge: a judgement
# window, a health or score threshold. x86-64's baseline has no fused
# instruction, so this changes nothing there.
add_compile_options(-ffp-contract=off)
