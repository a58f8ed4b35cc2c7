# Songs, charts and sound effects, rendered by singoff_compose from content/scores/.
# Each output is rebuilt only when its score or the composer changes.
set(music_scores_dir ${PROJECT_SOURCE_DIR}/content/scores)
file(GLOB song_scores CONFIGURE_DEPENDS ${music_scores_dir}/*.json)
file(GLOB loop_scores CONFIGURE_DEPENDS ${music_scores_dir}/sounds/*.json)
set(music_outputs)

foreach(score ${song_scores})
  get_filename_component(song ${score} NAME_WE)
  set(outputs
    ${SINGOFF_DATA_DIR}/Music/${song}.ogg
    ${SINGOFF_DATA_DIR}/Voices/${song}.ogg
    ${SINGOFF_DATA_DIR}/Data/${song}-easy.json
    ${SINGOFF_DATA_DIR}/Data/${song}-normal.json
    ${SINGOFF_DATA_DIR}/Data/${song}-hard.json)
  add_custom_command(OUTPUT ${outputs}
    COMMAND singoff_compose song ${score} ${SINGOFF_DATA_DIR}
    DEPENDS ${score} singoff_compose
    COMMENT "Composing ${song}")
  list(APPEND music_outputs ${outputs})
endforeach()

foreach(score ${loop_scores})
  get_filename_component(sound ${score} NAME_WE)
  add_custom_command(OUTPUT ${SINGOFF_DATA_DIR}/Sounds/${sound}.ogg
    COMMAND singoff_compose loop ${score} ${SINGOFF_DATA_DIR}/Sounds/${sound}.ogg
    DEPENDS ${score} singoff_compose
    COMMENT "Composing the loop ${sound}")
  list(APPEND music_outputs ${SINGOFF_DATA_DIR}/Sounds/${sound}.ogg)
endforeach()

set(effect_names intro3 intro2 intro1 introGo tap_start scrollmenu missNote1 gameOver typing)
list(TRANSFORM effect_names PREPEND ${SINGOFF_DATA_DIR}/Sounds/ OUTPUT_VARIABLE effect_outputs)
list(TRANSFORM effect_outputs APPEND .ogg)
add_custom_command(OUTPUT ${effect_outputs}
  COMMAND singoff_compose effects ${SINGOFF_DATA_DIR}/Sounds
  DEPENDS singoff_compose
  COMMENT "Synthesising the sound effects")
list(APPEND music_outputs ${effect_outputs})

add_custom_target(singoff_music DEPENDS ${music_outputs})
# Staging copies content/ first; the rendered files land beside it.
add_dependencies(singoff_music singoff_content_copy)
add_dependencies(singoff_data singoff_music)
