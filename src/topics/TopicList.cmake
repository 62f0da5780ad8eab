# Makes, from src/topics/topics.txt, the program's registry of topic pages with the menu's
# rows, the number of topics (for the shell, which knows no page) and the content
# generator's art table, so that adding a page takes its folder and one line of the list.
#
# tamberlin_topic_list(<registry output> <art table output> <topic count header output>)
function(tamberlin_topic_list registry_out art_out count_out)
  set(list_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/topics.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} lines REGEX "^[^#]")

  set(known rules scene sentences shapes sounds pictures prompt map)
  set(includes "")
  set(entries "")
  set(art_decls "")
  set(art_entries "")
  set(menu_rows "")
  set(count 0)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields folder)
    if(NOT fields)
      message(FATAL_ERROR "topics.txt: the folder ${folder} names no page")
    endif()
    set(header "")
    set(row "")
    set(folder_shapes nullptr)
    math(EXPR count "${count} + 1")
    foreach(field IN LISTS fields)
      if(NOT field MATCHES "^([A-Z][A-Za-z0-9]*):?([a-z,]*)$")
        message(FATAL_ERROR "topics.txt: \"${field}\" (folder ${folder}) is not <Page>:<what it has>")
      endif()
      set(Page ${CMAKE_MATCH_1})
      string(REPLACE "," ";" has "${CMAKE_MATCH_2}")
      foreach(h IN LISTS has)
        if(NOT h IN_LIST known)
          message(FATAL_ERROR "topics.txt: ${Page} has \"${h}\", which is none of ${known}")
        endif()
      endforeach()
      if(header STREQUAL "")
        set(header "topics/${folder}/${Page}.h")
        if(NOT EXISTS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${folder}/${Page}.h)
          message(FATAL_ERROR "topics.txt: ${header} is missing")
        endif()
        string(APPEND includes "#include \"${header}\"\n")
      endif()
      string(SUBSTRING ${Page} 0 1 first)
      string(SUBSTRING ${Page} 1 -1 rest)
      string(TOLOWER ${first} first)
      set(page "${first}${rest}")

      set(rules nullptr)
      if("rules" IN_LIST has)
        set(rules "&make${Page}Rules")
      endif()
      string(APPEND entries "        {&${page}Definition, ${rules}},\n")
      if(row STREQUAL "")
        set(row "menuRow(${page}Definition()")
      else()
        string(APPEND row ", &${page}Definition()")
      endif()

      set(scene nullptr)
      set(sentences nullptr)
      set(content nullptr)
      set(shapes ${folder_shapes})  # the pages of a folder share its shapes
      set(prompt nullptr)
      set(map nullptr)
      if("scene" IN_LIST has)
        string(APPEND art_decls "SceneArt ${page}Art();\n")
        set(scene "&${page}Art")
      endif()
      if("sentences" IN_LIST has)
        string(APPEND art_decls "TopicSentenceArt ${page}SentenceArt();\n")
        set(sentences "&${page}SentenceArt")
      endif()
      if("sounds" IN_LIST has AND "pictures" IN_LIST has)
        message(FATAL_ERROR "topics.txt: ${Page} has both sounds and pictures: give it one")
      endif()
      foreach(kind Sounds Pictures)
        string(TOLOWER ${kind} k)
        if(k IN_LIST has)
          string(APPEND art_decls "void add${Page}${kind}(Catalogue&);\n")
          set(content "&add${Page}${kind}")
        endif()
      endforeach()
      if("shapes" IN_LIST has)
        string(APPEND art_decls "ShapeTable ${page}Shapes();\n")
        set(shapes "&${page}Shapes")
        set(folder_shapes ${shapes})
      endif()
      if("prompt" IN_LIST has)
        string(APPEND art_decls
               "QString ${page}SpokenPrompt(const TopicDefinition&, int item, bool american);\n")
        set(prompt "&${page}SpokenPrompt")
      endif()
      if("map" IN_LIST has)
        string(APPEND art_decls "const MapScene& ${page}Map();\n")
        set(map "&${page}Map")
      endif()
      string(APPEND art_entries "        {${page}Definition().PageName, ${scene}, ${sentences}, "
                                "${content}, ${shapes}, ${prompt}, ${map}, \"${folder}\"},\n")
    endforeach()
    string(APPEND menu_rows "        ${row}),\n")
  endforeach()

  set(made "// Made by the build from src/topics/topics.txt (src/topics/TopicList.cmake): edit the list.")
  file(CONFIGURE OUTPUT ${registry_out} @ONLY CONTENT "${made}
#include <vector>

#include \"topics/TopicMenu.h\"
#include \"topics/TopicRegistry.h\"
${includes}
namespace tam {

const std::vector<TopicEntry>& topicList() {
    static const std::vector<TopicEntry> list = {
${entries}    };
    return list;
}

const TopicTable& topicTable() {
    static const TopicTable table = {{
${menu_rows}    }};
    return table;
}

}  // namespace tam
")
  file(CONFIGURE OUTPUT ${art_out} @ONLY CONTENT "${made}
#include <vector>

#include \"content/TopicArt.h\"
${includes}
namespace tam::content {

${art_decls}
const std::vector<TopicArt>& topicArtTable() {
    static const std::vector<TopicArt> table = {
${art_entries}    };
    return table;
}

}  // namespace tam::content
")
  file(CONFIGURE OUTPUT ${count_out} @ONLY CONTENT "${made}
#pragma once

namespace tam {

// The number of titles on the menu: one per line of the list of pages.
inline constexpr int kTopicCount = ${count};

}  // namespace tam
")
endfunction()
