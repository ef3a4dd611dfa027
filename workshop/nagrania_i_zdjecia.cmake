# Recording a word and importing photos: library pieces of the workshop and its commands.
target_sources(zobrilo_lib PRIVATE
    slowo.h slowo.cpp
    czyszczenie.h czyszczenie.cpp
    zapis.h zapis.cpp
    zdjecie.h zdjecie.cpp
    nagrywanie.h nagrywanie.cpp
    polecenia.h polecenia.cpp
    panel_nagran.h panel_nagran.cpp
)
