// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-3.0
// Written by tools/namesgen/namesgen.mjs from CLDR's territory names (Unicode licence) and the
// grammar written there: run it again rather than editing this file.
#include "names.h"

namespace quiz {
namespace {

// English: the design's edition, then today's rows where they differ.
constexpr LocalName k_en[] = {
    {1, "Where is Niger?", "Niger"},
    {2, "Where is Botswana?", "Botswana"},
    {3, "Where is Mali?", "Mali"},
    {4, "Where is Namibia?", "Namibia"},
    {5, "Where is the Central African Republic?", "Central African\rRepublic"},
    {6, "Where is Liberia?", "Liberia"},
    {7, "Where is Nigeria?", "Nigeria"},
    {8, "Where is the Gambia?", "Gambia"},
    {9, "Where is South Africa?", "South\rAfrica"},
    {10, "Where is Côte d’Ivoire?", "Côte\rd’Ivoire"},
    {11, "Where is Kenya?", "Kenya"},
    {12, "Where is Chad?", "Chad"},
    {13, "Where is the Democratic Republic of the Congo?", "Democratic\rRepublic of\rthe Congo"},
    {14, "Where is Sudan?", "Sudan"},
    {15, "Where is Algeria?", "Algeria"},
    {16, "Where is Angola?", "Angola"},
    {17, "Where is Egypt?", "Egypt"},
    {18, "Where is Libya?", "Libya"},
    {19, "Where is Djibouti?", "Djibouti"},
    {20, "Where is Tanzania?", "Tanzania"},
    {21, "Where is Burundi?", "Burundi"},
    {22, "Where is Rwanda?", "Rwanda"},
    {23, "Where is Morocco?", "Morocco"},
    {24, "Where is Lesotho?", "Lesotho"},
    {25, "Where is Equatorial Guinea?", "Equatorial\rGuinea"},
    {26, "Where is Zimbabwe?", "Zimbabwe"},
    {27, "Where is Zambia?", "Zambia"},
    {28, "Where is Malawi?", "Malawi"},
    {29, "Where is Swaziland?", "Swaziland"},
    {30, "Where is Madagascar?", "Madagascar"},
    {31, "Where is Mozambique?", "Mozambique"},
    {32, "Where is Somalia?", "Somalia"},
    {33, "Where is Eritrea?", "Eritrea"},
    {34, "Where is Ethiopia?", "Ethiopia"},
    {35, "Where is Uganda?", "Uganda"},
    {36, "Where is Mauritania?", "Mauritania"},
    {37, "Where is Cameroon?", "Cameroon"},
    {38, "Where is Tunisia?", "Tunisia"},
    {39, "Where is the Congo?", "Congo"},
    {40, "Where is Guinea-Bissau?", "Guinea-Bissau"},
    {41, "Where is Guinea?", "Guinea"},
    {42, "Where is Sierra Leone?", "Sierra Leone"},
    {43, "Where is Gabon?", "Gabon"},
    {44, "Where is Togo?", "Togo"},
    {45, "Where is Ghana?", "Ghana"},
    {46, "Where is Benin?", "Benin"},
    {47, "Where is Burkina Faso?", "Burkina\rFaso"},
    {48, "Where is Senegal?", "Senegal"},
    {49, "Where is São Tomé and Príncipe?", "São Tomé and Príncipe"},
    {50, "Where are the Comoros?", "Comoros"},
    {51, "Where are the Seychelles?", "Seychelles"},
    {52, "Where is Mauritius?", "Mauritius"},
    {53, "Where is Cape Verde?", "Cape Verde"},
};
constexpr LocalName k_en_today[] = {
    {29, "Where is Eswatini?", "Eswatini"},
    {54, "Where is South Sudan?", "South Sudan"},
};

// Português: the design's edition, then today's rows where they differ.
constexpr LocalName k_pt[] = {
    {1, "Onde fica o Níger?", "Níger"},
    {2, "Onde fica o Botsuana?", "Botsuana"},
    {3, "Onde fica o Mali?", "Mali"},
    {4, "Onde fica a Namíbia?", "Namíbia"},
    {5, "Onde fica a República Centro-Africana?", "República\rCentro-Africana"},
    {6, "Onde fica a Libéria?", "Libéria"},
    {7, "Onde fica a Nigéria?", "Nigéria"},
    {8, "Onde fica a Gâmbia?", "Gâmbia"},
    {9, "Onde fica a África do Sul?", "África\rdo Sul"},
    {10, "Onde fica a Costa do Marfim?", "Costa do\rMarfim"},
    {11, "Onde fica o Quénia?", "Quénia"},
    {12, "Onde fica o Chade?", "Chade"},
    {13, "Onde fica a República Democrática do Congo?", "República\rDemocrática\rdo Congo"},
    {14, "Onde fica o Sudão?", "Sudão"},
    {15, "Onde fica a Argélia?", "Argélia"},
    {16, "Onde fica Angola?", "Angola"},
    {17, "Onde fica o Egito?", "Egito"},
    {18, "Onde fica a Líbia?", "Líbia"},
    {19, "Onde fica o Jibuti?", "Jibuti"},
    {20, "Onde fica a Tanzânia?", "Tanzânia"},
    {21, "Onde fica o Burundi?", "Burundi"},
    {22, "Onde fica o Ruanda?", "Ruanda"},
    {23, "Onde fica Marrocos?", "Marrocos"},
    {24, "Onde fica o Lesoto?", "Lesoto"},
    {25, "Onde fica a Guiné Equatorial?", "Guiné\rEquatorial"},
    {26, "Onde fica o Zimbabué?", "Zimbabué"},
    {27, "Onde fica a Zâmbia?", "Zâmbia"},
    {28, "Onde fica o Maláui?", "Maláui"},
    {29, "Onde fica a Suazilândia?", "Suazilândia"},
    {30, "Onde fica Madagáscar?", "Madagáscar"},
    {31, "Onde fica Moçambique?", "Moçambique"},
    {32, "Onde fica a Somália?", "Somália"},
    {33, "Onde fica a Eritreia?", "Eritreia"},
    {34, "Onde fica a Etiópia?", "Etiópia"},
    {35, "Onde fica o Uganda?", "Uganda"},
    {36, "Onde fica a Mauritânia?", "Mauritânia"},
    {37, "Onde ficam os Camarões?", "Camarões"},
    {38, "Onde fica a Tunísia?", "Tunísia"},
    {39, "Onde fica o Congo?", "Congo"},
    {40, "Onde fica a Guiné-Bissau?", "Guiné-Bissau"},
    {41, "Onde fica a Guiné?", "Guiné"},
    {42, "Onde fica a Serra Leoa?", "Serra Leoa"},
    {43, "Onde fica o Gabão?", "Gabão"},
    {44, "Onde fica o Togo?", "Togo"},
    {45, "Onde fica o Gana?", "Gana"},
    {46, "Onde fica o Benim?", "Benim"},
    {47, "Onde fica o Burquina Faso?", "Burquina\rFaso"},
    {48, "Onde fica o Senegal?", "Senegal"},
    {49, "Onde fica São Tomé e Príncipe?", "São Tomé e Príncipe"},
    {50, "Onde ficam as Comores?", "Comores"},
    {51, "Onde ficam as Seicheles?", "Seicheles"},
    {52, "Onde fica a Maurícia?", "Maurícia"},
    {53, "Onde fica Cabo Verde?", "Cabo Verde"},
};
constexpr LocalName k_pt_today[] = {
    {29, "Onde fica o Essuatíni?", "Essuatíni"},
    {54, "Onde fica o Sudão do Sul?", "Sudão do Sul"},
};

// العربية: the design's edition, then today's rows where they differ.
constexpr LocalName k_ar[] = {
    {1, "أين تقع النيجر؟", "النيجر"},
    {2, "أين تقع بوتسوانا؟", "بوتسوانا"},
    {3, "أين تقع مالي؟", "مالي"},
    {4, "أين تقع ناميبيا؟", "ناميبيا"},
    {5, "أين تقع جمهورية أفريقيا الوسطى؟", "جمهورية أفريقيا\rالوسطى"},
    {6, "أين تقع ليبيريا؟", "ليبيريا"},
    {7, "أين تقع نيجيريا؟", "نيجيريا"},
    {8, "أين تقع غامبيا؟", "غامبيا"},
    {9, "أين تقع جنوب أفريقيا؟", "جنوب\rأفريقيا"},
    {10, "أين تقع ساحل العاج؟", "ساحل\rالعاج"},
    {11, "أين تقع كينيا؟", "كينيا"},
    {12, "أين تقع تشاد؟", "تشاد"},
    {13, "أين تقع جمهورية الكونغو الديمقراطية؟", "جمهورية\rالكونغو\rالديمقراطية"},
    {14, "أين تقع السودان؟", "السودان"},
    {15, "أين تقع الجزائر؟", "الجزائر"},
    {16, "أين تقع أنغولا؟", "أنغولا"},
    {17, "أين تقع مصر؟", "مصر"},
    {18, "أين تقع ليبيا؟", "ليبيا"},
    {19, "أين تقع جيبوتي؟", "جيبوتي"},
    {20, "أين تقع تنزانيا؟", "تنزانيا"},
    {21, "أين تقع بوروندي؟", "بوروندي"},
    {22, "أين تقع رواندا؟", "رواندا"},
    {23, "أين تقع المغرب؟", "المغرب"},
    {24, "أين تقع ليسوتو؟", "ليسوتو"},
    {25, "أين تقع غينيا الاستوائية؟", "غينيا\rالاستوائية"},
    {26, "أين تقع زيمبابوي؟", "زيمبابوي"},
    {27, "أين تقع زامبيا؟", "زامبيا"},
    {28, "أين تقع ملاوي؟", "ملاوي"},
    {29, "أين تقع سوازيلاند؟", "سوازيلاند"},
    {30, "أين تقع مدغشقر؟", "مدغشقر"},
    {31, "أين تقع موزمبيق؟", "موزمبيق"},
    {32, "أين تقع الصومال؟", "الصومال"},
    {33, "أين تقع إريتريا؟", "إريتريا"},
    {34, "أين تقع إثيوبيا؟", "إثيوبيا"},
    {35, "أين تقع أوغندا؟", "أوغندا"},
    {36, "أين تقع موريتانيا؟", "موريتانيا"},
    {37, "أين تقع الكاميرون؟", "الكاميرون"},
    {38, "أين تقع تونس؟", "تونس"},
    {39, "أين تقع الكونغو؟", "الكونغو"},
    {40, "أين تقع غينيا بيساو؟", "غينيا بيساو"},
    {41, "أين تقع غينيا؟", "غينيا"},
    {42, "أين تقع سيراليون؟", "سيراليون"},
    {43, "أين تقع الغابون؟", "الغابون"},
    {44, "أين تقع توغو؟", "توغو"},
    {45, "أين تقع غانا؟", "غانا"},
    {46, "أين تقع بنين؟", "بنين"},
    {47, "أين تقع بوركينا فاسو؟", "بوركينا\rفاسو"},
    {48, "أين تقع السنغال؟", "السنغال"},
    {49, "أين تقع ساو تومي وبرينسيبي؟", "ساو تومي وبرينسيبي"},
    {50, "أين تقع جزر القمر؟", "جزر القمر"},
    {51, "أين تقع سيشل؟", "سيشل"},
    {52, "أين تقع موريشيوس؟", "موريشيوس"},
    {53, "أين تقع الرأس الأخضر؟", "الرأس الأخضر"},
};
constexpr LocalName k_ar_today[] = {
    {29, "أين تقع إسواتيني؟", "إسواتيني"},
    {54, "أين تقع جنوب السودان؟", "جنوب السودان"},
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
