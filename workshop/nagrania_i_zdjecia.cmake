# Recording a word and importing photos: library pieces of the workshop and its commands.
target_sources(zobrilo_lib PRIVATE
    slowo.h slowo.cpp
    zapis.h zapis.cpp
    zdjecie.h zdjecie.cpp
    polecenia.h polecenia.cpp
    panel_nagran.h panel_nagran.cpp
)
