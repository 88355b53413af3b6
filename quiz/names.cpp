// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-3.0
// Written by tools/namesgen/namesgen.mjs from CLDR's territory names (Unicode licence) and the
// grammar written there: run it again rather than editing this file.
#include "names.h"

namespace quiz {
namespace {

// English: the design's edition, then today's rows where they differ.
constexpr LocalName k_en[] = {
    {1, "Where is Niger?", "Niger", 0, 0},
    {2, "Where is Botswana?", "Botswana", 0, 0},
    {3, "Where is Mali?", "Mali", 0, 0},
    {4, "Where is Namibia?", "Namibia", 0, 0},
    {5, "Where is the Central African Republic?", "Central African\rRepublic", 322, 216},
    {6, "Where is Liberia?", "Liberia", 0, 0},
    {7, "Where is Nigeria?", "Nigeria", 0, 0},
    {8, "Where is the Gambia?", "Gambia", 0, 0},
    {9, "Where is South Africa?", "South\rAfrica", 0, 0},
    {10, "Where is Côte d’Ivoire?", "Côte\rd’Ivoire", 0, 0},
    {11, "Where is Kenya?", "Kenya", 0, 0},
    {12, "Where is Chad?", "Chad", 0, 0},
    {13, "Where is the Democratic Republic of the Congo?", "Democratic\rRepublic of\rthe Congo", 0, 0},
    {14, "Where is Sudan?", "Sudan", 0, 0},
    {15, "Where is Algeria?", "Algeria", 0, 0},
    {16, "Where is Angola?", "Angola", 0, 0},
    {17, "Where is Egypt?", "Egypt", 0, 0},
    {18, "Where is Libya?", "Libya", 0, 0},
    {19, "Where is Djibouti?", "Djibouti", 0, 0},
    {20, "Where is Tanzania?", "Tanzania", 0, 0},
    {21, "Where is Burundi?", "Burundi", 0, 0},
    {22, "Where is Rwanda?", "Rwanda", 0, 0},
    {23, "Where is Morocco?", "Morocco", 0, 0},
    {24, "Where is Lesotho?", "Lesotho", 0, 0},
    {25, "Where is Equatorial Guinea?", "Equatorial\rGuinea", 0, 0},
    {26, "Where is Zimbabwe?", "Zimbabwe", 0, 0},
    {27, "Where is Zambia?", "Zambia", 0, 0},
    {28, "Where is Malawi?", "Malawi", 0, 0},
    {29, "Where is Swaziland?", "Swaziland", 0, 0},
    {30, "Where is Madagascar?", "Madagascar", 0, 0},
    {31, "Where is Mozambique?", "Mozambique", 0, 0},
    {32, "Where is Somalia?", "Somalia", 0, 0},
    {33, "Where is Eritrea?", "Eritrea", 0, 0},
    {34, "Where is Ethiopia?", "Ethiopia", 0, 0},
    {35, "Where is Uganda?", "Uganda", 0, 0},
    {36, "Where is Mauritania?", "Mauritania", 0, 0},
    {37, "Where is Cameroon?", "Cameroon", 0, 0},
    {38, "Where is Tunisia?", "Tunisia", 0, 0},
    {39, "Where is the Congo?", "Congo", 0, 0},
    {40, "Where is Guinea-Bissau?", "Guinea-Bissau", 0, 0},
    {41, "Where is Guinea?", "Guinea", 0, 0},
    {42, "Where is Sierra Leone?", "Sierra Leone", 0, 0},
    {43, "Where is Gabon?", "Gabon", 0, 0},
    {44, "Where is Togo?", "Togo", 0, 0},
    {45, "Where is Ghana?", "Ghana", 0, 0},
    {46, "Where is Benin?", "Benin", 0, 0},
    {47, "Where is Burkina Faso?", "Burkina", 0, 0},
    {48, "Where is Senegal?", "Senegal", 0, 0},
    {49, "Where is São Tomé and Príncipe?", "São Tomé and Príncipe", 0, 0},
    {50, "Where are the Comoros?", "Comoros", 0, 0},
    {51, "Where are the Seychelles?", "Seychelles", 0, 0},
    {52, "Where is Mauritius?", "Mauritius", 0, 0},
    {53, "Where is Cape Verde?", "Cape Verde", 0, 0},
};
constexpr LocalName k_en_today[] = {
    {29, "Where is Eswatini?", "Eswatini", 0, 0},
    {54, "Where is South Sudan?", "South Sudan", 0, 0},
};

// Português: the design's edition, then today's rows where they differ.
constexpr LocalName k_pt[] = {
    {1, "Onde fica o Níger?", "Níger", 0, 0},
    {2, "Onde fica o Botsuana?", "Botsuana", 0, 0},
    {3, "Onde fica o Mali?", "Mali", 0, 0},
    {4, "Onde fica a Namíbia?", "Namíbia", 0, 0},
    {5, "Onde fica a República Centro-Africana?", "República\rCentro-Africana", 322, 216},
    {6, "Onde fica a Libéria?", "Libéria", 0, 0},
    {7, "Onde fica a Nigéria?", "Nigéria", 0, 0},
    {8, "Onde fica a Gâmbia?", "Gâmbia", 0, 0},
    {9, "Onde fica a África do Sul?", "África\rdo Sul", 0, 0},
    {10, "Onde fica a Costa do Marfim?", "Costa do\rMarfim", 0, 0},
    {11, "Onde fica o Quénia?", "Quénia", 0, 0},
    {12, "Onde fica o Chade?", "Chade", 0, 0},
    {13, "Onde fica a República Democrática do Congo?", "República\rDemocrática\rdo Congo", 0, 0},
    {14, "Onde fica o Sudão?", "Sudão", 0, 0},
    {15, "Onde fica a Argélia?", "Argélia", 0, 0},
    {16, "Onde fica Angola?", "Angola", 0, 0},
    {17, "Onde fica o Egito?", "Egito", 0, 0},
    {18, "Onde fica a Líbia?", "Líbia", 0, 0},
    {19, "Onde fica o Jibuti?", "Jibuti", 0, 0},
    {20, "Onde fica a Tanzânia?", "Tanzânia", 0, 0},
    {21, "Onde fica o Burundi?", "Burundi", 0, 0},
    {22, "Onde fica o Ruanda?", "Ruanda", 0, 0},
    {23, "Onde fica Marrocos?", "Marrocos", 0, 0},
    {24, "Onde fica o Lesoto?", "Lesoto", 0, 0},
    {25, "Onde fica a Guiné Equatorial?", "Guiné\rEquatorial", 0, 0},
    {26, "Onde fica o Zimbabué?", "Zimbabué", 0, 0},
    {27, "Onde fica a Zâmbia?", "Zâmbia", 0, 0},
    {28, "Onde fica o Maláui?", "Maláui", 0, 0},
    {29, "Onde fica a Suazilândia?", "Suazilândia", 0, 0},
    {30, "Onde fica Madagáscar?", "Madagáscar", 0, 0},
    {31, "Onde fica Moçambique?", "Moçambique", 0, 0},
    {32, "Onde fica a Somália?", "Somália", 0, 0},
    {33, "Onde fica a Eritreia?", "Eritreia", 0, 0},
    {34, "Onde fica a Etiópia?", "Etiópia", 0, 0},
    {35, "Onde fica o Uganda?", "Uganda", 0, 0},
    {36, "Onde fica a Mauritânia?", "Mauritânia", 0, 0},
    {37, "Onde ficam os Camarões?", "Camarões", 0, 0},
    {38, "Onde fica a Tunísia?", "Tunísia", 0, 0},
    {39, "Onde fica o Congo?", "Congo", 0, 0},
    {40, "Onde fica a Guiné-Bissau?", "Guiné-Bissau", 0, 0},
    {41, "Onde fica a Guiné?", "Guiné", 0, 0},
    {42, "Onde fica a Serra Leoa?", "Serra Leoa", 0, 0},
    {43, "Onde fica o Gabão?", "Gabão", 0, 0},
    {44, "Onde fica o Togo?", "Togo", 0, 0},
    {45, "Onde fica o Gana?", "Gana", 0, 0},
    {46, "Onde fica o Benim?", "Benim", 0, 0},
    {47, "Onde fica o Burquina Faso?", "Burquina", 0, 0},
    {48, "Onde fica o Senegal?", "Senegal", 0, 0},
    {49, "Onde fica São Tomé e Príncipe?", "São Tomé e Príncipe", 0, 0},
    {50, "Onde ficam as Comores?", "Comores", 0, 0},
    {51, "Onde ficam as Seicheles?", "Seicheles", 0, 0},
    {52, "Onde fica a Maurícia?", "Maurícia", 0, 0},
    {53, "Onde fica Cabo Verde?", "Cabo Verde", 0, 0},
};
constexpr LocalName k_pt_today[] = {
    {29, "Onde fica o Essuatíni?", "Essuatíni", 0, 0},
    {54, "Onde fica o Sudão do Sul?", "Sudão do Sul", 0, 0},
};

// العربية: the design's edition, then today's rows where they differ.
constexpr LocalName k_ar[] = {
    {1, "أين تقع النيجر؟", "النيجر", 0, 0},
    {2, "أين تقع بوتسوانا؟", "بوتسوانا", 0, 0},
    {3, "أين تقع مالي؟", "مالي", 0, 0},
    {4, "أين تقع ناميبيا؟", "ناميبيا", 0, 0},
    {5, "أين تقع جمهورية أفريقيا الوسطى؟", "جمهورية أفريقيا\rالوسطى", 322, 216},
    {6, "أين تقع ليبيريا؟", "ليبيريا", 0, 0},
    {7, "أين تقع نيجيريا؟", "نيجيريا", 0, 0},
    {8, "أين تقع غامبيا؟", "غامبيا", 0, 0},
    {9, "أين تقع جنوب أفريقيا؟", "جنوب\rأفريقيا", 0, 0},
    {10, "أين تقع ساحل العاج؟", "ساحل\rالعاج", 0, 0},
    {11, "أين تقع كينيا؟", "كينيا", 0, 0},
    {12, "أين تقع تشاد؟", "تشاد", 0, 0},
    {13, "أين تقع جمهورية الكونغو الديمقراطية؟", "جمهورية\rالكونغو\rالديمقراطية", 0, 0},
    {14, "أين تقع السودان؟", "السودان", 0, 0},
    {15, "أين تقع الجزائر؟", "الجزائر", 0, 0},
    {16, "أين تقع أنغولا؟", "أنغولا", 0, 0},
    {17, "أين تقع مصر؟", "مصر", 0, 0},
    {18, "أين تقع ليبيا؟", "ليبيا", 0, 0},
    {19, "أين تقع جيبوتي؟", "جيبوتي", 0, 0},
    {20, "أين تقع تنزانيا؟", "تنزانيا", 0, 0},
    {21, "أين تقع بوروندي؟", "بوروندي", 0, 0},
    {22, "أين تقع رواندا؟", "رواندا", 0, 0},
    {23, "أين تقع المغرب؟", "المغرب", 0, 0},
    {24, "أين تقع ليسوتو؟", "ليسوتو", 0, 0},
    {25, "أين تقع غينيا الاستوائية؟", "غينيا\rالاستوائية", 0, 0},
    {26, "أين تقع زيمبابوي؟", "زيمبابوي", 0, 0},
    {27, "أين تقع زامبيا؟", "زامبيا", 0, 0},
    {28, "أين تقع ملاوي؟", "ملاوي", 0, 0},
    {29, "أين تقع سوازيلاند؟", "سوازيلاند", 0, 0},
    {30, "أين تقع مدغشقر؟", "مدغشقر", 0, 0},
    {31, "أين تقع موزمبيق؟", "موزمبيق", 0, 0},
    {32, "أين تقع الصومال؟", "الصومال", 0, 0},
    {33, "أين تقع إريتريا؟", "إريتريا", 0, 0},
    {34, "أين تقع إثيوبيا؟", "إثيوبيا", 0, 0},
    {35, "أين تقع أوغندا؟", "أوغندا", 0, 0},
    {36, "أين تقع موريتانيا؟", "موريتانيا", 0, 0},
    {37, "أين تقع الكاميرون؟", "الكاميرون", 0, 0},
    {38, "أين تقع تونس؟", "تونس", 0, 0},
    {39, "أين تقع الكونغو؟", "الكونغو", 0, 0},
    {40, "أين تقع غينيا بيساو؟", "غينيا بيساو", 0, 0},
    {41, "أين تقع غينيا؟", "غينيا", 0, 0},
    {42, "أين تقع سيراليون؟", "سيراليون", 0, 0},
    {43, "أين تقع الغابون؟", "الغابون", 0, 0},
    {44, "أين تقع توغو؟", "توغو", 0, 0},
    {45, "أين تقع غانا؟", "غانا", 0, 0},
    {46, "أين تقع بنين؟", "بنين", 0, 0},
    {47, "أين تقع بوركينا فاسو؟", "بوركينا", 0, 0},
    {48, "أين تقع السنغال؟", "السنغال", 0, 0},
    {49, "أين تقع ساو تومي وبرينسيبي؟", "ساو تومي وبرينسيبي", 0, 0},
    {50, "أين تقع جزر القمر؟", "جزر القمر", 0, 0},
    {51, "أين تقع سيشل؟", "سيشل", 0, 0},
    {52, "أين تقع موريشيوس؟", "موريشيوس", 617, 437},
    {53, "أين تقع الرأس الأخضر؟", "الرأس الأخضر", 0, 0},
};
constexpr LocalName k_ar_today[] = {
    {29, "أين تقع إسواتيني؟", "إسواتيني", 0, 0},
    {54, "أين تقع جنوب السودان؟", "جنوب السودان", 0, 0},
};

} // namespace

std::span<const LocalName> localNames(Language language, Edition edition)
{
    switch (language) {
    case Language::English:
        return edition == Edition::Today ? std::span<const LocalName>(k_en_today) : std::span<const LocalName>(k_en);
    case Language::Portuguese:
        return edition == Edition::Today ? std::span<const LocalName>(k_pt_today) : std::span<const LocalName>(k_pt);
    case Language::Arabic:
        return edition == Edition::Today ? std::span<const LocalName>(k_ar_today) : std::span<const LocalName>(k_ar);
    case Language::French:
        break;
    }
    return {};
}

} // namespace quiz
