# Warnings are errors everywhere in our own code.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# A unity build includes each source into a batch file, and gcc then takes the
# source's file-local types for a header's; the warning only fits headers.
if(SINGOFF_UNITY)
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
