// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-3.0
// Written by tools/namesgen/namesgen.mjs from CLDR's territory names (Unicode licence) and the
// grammar written there: run it again rather than editing this file.
#include "names.h"

namespace quiz {
namespace {

// English: the design's edition, then today's rows where they differ.
constexpr LocalName k_en[] = {
    {1, "Where is Niger?", "Niger", 0, 0, "Niamey", "Where is Niamey?"},
    {2, "Where is Botswana?", "Botswana", 0, 0, "Gaborone", "Where is Gaborone?"},
    {3, "Where is Mali?", "Mali", 0, 0, "Bamako", "Where is Bamako?"},
    {4, "Where is Namibia?", "Namibia", 0, 0, "Windhoek", "Where is Windhoek?"},
    {5, "Where is the Central African Republic?", "Central African\rRepublic", 322, 216, "Bangui", "Where is Bangui?"},
    {6, "Where is Liberia?", "Liberia", 0, 0, "Monrovia", "Where is Monrovia?"},
    {7, "Where is Nigeria?", "Nigeria", 0, 0, "Abuja", "Where is Abuja?"},
    {8, "Where is the Gambia?", "Gambia", 0, 0, "Banjul", "Where is Banjul?"},
    {9, "Where is South Africa?", "South\rAfrica", 0, 0, "Pretoria", "Where is Pretoria?"},
    {10, "Where is Côte d’Ivoire?", "Côte\rd’Ivoire", 0, 0, "Yamoussoukro", "Where is Yamoussoukro?"},
    {11, "Where is Kenya?", "Kenya", 0, 0, "Nairobi", "Where is Nairobi?"},
    {12, "Where is Chad?", "Chad", 0, 0, "N’Djamena", "Where is N’Djamena?"},
    {13, "Where is the Democratic Republic of the Congo?", "Democratic\rRepublic of\rthe Congo", 0, 0, "Kinshasa", "Where is Kinshasa?"},
    {14, "Where is Sudan?", "Sudan", 0, 0, "Khartoum", "Where is Khartoum?"},
    {15, "Where is Algeria?", "Algeria", 0, 0, "Algiers", "Where is Algiers?"},
    {16, "Where is Angola?", "Angola", 0, 0, "Luanda", "Where is Luanda?"},
    {17, "Where is Egypt?", "Egypt", 0, 0, "Cairo", "Where is Cairo?"},
    {18, "Where is Libya?", "Libya", 0, 0, "Tripoli", "Where is Tripoli?"},
    {19, "Where is Djibouti?", "Djibouti", 0, 0, "Djibouti", "Where is Djibouti?"},
    {20, "Where is Tanzania?", "Tanzania", 0, 0, "Dodoma", "Where is Dodoma?"},
    {21, "Where is Burundi?", "Burundi", 0, 0, "Bujumbura", "Where is Bujumbura?"},
    {22, "Where is Rwanda?", "Rwanda", 0, 0, "Kigali", "Where is Kigali?"},
    {23, "Where is Morocco?", "Morocco", 0, 0, "Rabat", "Where is Rabat?"},
    {24, "Where is Lesotho?", "Lesotho", 0, 0, "Maseru", "Where is Maseru?"},
    {25, "Where is Equatorial Guinea?", "Equatorial\rGuinea", 0, 0, "Malabo", "Where is Malabo?"},
    {26, "Where is Zimbabwe?", "Zimbabwe", 0, 0, "Harare", "Where is Harare?"},
    {27, "Where is Zambia?", "Zambia", 0, 0, "Lusaka", "Where is Lusaka?"},
    {28, "Where is Malawi?", "Malawi", 0, 0, "Lilongwe", "Where is Lilongwe?"},
    {29, "Where is Swaziland?", "Swaziland", 0, 0, "Mbabane", "Where is Mbabane?"},
    {30, "Where is Madagascar?", "Madagascar", 0, 0, "Antananarivo", "Where is Antananarivo?"},
    {31, "Where is Mozambique?", "Mozambique", 0, 0, "Maputo", "Where is Maputo?"},
    {32, "Where is Somalia?", "Somalia", 0, 0, "Mogadishu", "Where is Mogadishu?"},
    {33, "Where is Eritrea?", "Eritrea", 0, 0, "Asmara", "Where is Asmara?"},
    {34, "Where is Ethiopia?", "Ethiopia", 0, 0, "Addis Ababa", "Where is Addis Ababa?"},
    {35, "Where is Uganda?", "Uganda", 0, 0, "Kampala", "Where is Kampala?"},
    {36, "Where is Mauritania?", "Mauritania", 0, 0, "Nouakchott", "Where is Nouakchott?"},
    {37, "Where is Cameroon?", "Cameroon", 0, 0, "Yaoundé", "Where is Yaoundé?"},
    {38, "Where is Tunisia?", "Tunisia", 0, 0, "Tunis", "Where is Tunis?"},
    {39, "Where is the Congo?", "Congo", 0, 0, "Brazzaville", "Where is Brazzaville?"},
    {40, "Where is Guinea-Bissau?", "Guinea-Bissau", 0, 0, "Bissau", "Where is Bissau?"},
    {41, "Where is Guinea?", "Guinea", 0, 0, "Conakry", "Where is Conakry?"},
    {42, "Where is Sierra Leone?", "Sierra Leone", 0, 0, "Freetown", "Where is Freetown?"},
    {43, "Where is Gabon?", "Gabon", 0, 0, "Libreville", "Where is Libreville?"},
    {44, "Where is Togo?", "Togo", 0, 0, "Lomé", "Where is Lomé?"},
    {45, "Where is Ghana?", "Ghana", 0, 0, "Accra", "Where is Accra?"},
    {46, "Where is Benin?", "Benin", 0, 0, "Porto-Novo", "Where is Porto-Novo?"},
    {47, "Where is Burkina Faso?", "Burkina", 0, 0, "Ouagadougou", "Where is Ouagadougou?"},
    {48, "Where is Senegal?", "Senegal", 0, 0, "Dakar", "Where is Dakar?"},
    {49, "Where is São Tomé and Príncipe?", "São Tomé and Príncipe", 0, 0, "São Tomé", "Where is São Tomé?"},
    {50, "Where are the Comoros?", "Comoros", 0, 0, "Moroni", "Where is Moroni?"},
    {51, "Where are the Seychelles?", "Seychelles", 0, 0, "Victoria", "Where is Victoria?"},
    {52, "Where is Mauritius?", "Mauritius", 0, 0, "Port Louis", "Where is Port Louis?"},
    {53, "Where is Cape Verde?", "Cape Verde", 0, 0, "Praia", "Where is Praia?"},
};
constexpr LocalName k_en_today[] = {
    {21, "Where is Burundi?", "Burundi", 0, 0, "Gitega", "Where is Gitega?"},
    {29, "Where is Eswatini?", "Eswatini", 0, 0, "Mbabane", "Where is Mbabane?"},
    {54, "Where is South Sudan?", "South Sudan", 0, 0, "Juba", "Where is Juba?"},
};
constexpr Phrases k_en_phrases = {
"&Start", "Re&start", "The game is over.", "End", "game no. ", "Where is the country of this flag?", "the country of this flag?",
};

// Português: the design's edition, then today's rows where they differ.
constexpr LocalName k_pt[] = {
    {1, "Onde fica o Níger?", "Níger", 0, 0, "Niamei", "Onde fica Niamei?"},
    {2, "Onde fica o Botsuana?", "Botsuana", 0, 0, "Gaborone", "Onde fica Gaborone?"},
    {3, "Onde fica o Mali?", "Mali", 0, 0, "Bamaco", "Onde fica Bamaco?"},
    {4, "Onde fica a Namíbia?", "Namíbia", 0, 0, "Windhoek", "Onde fica Windhoek?"},
    {5, "Onde fica a República Centro-Africana?", "República\rCentro-Africana", 322, 216, "Bangui", "Onde fica Bangui?"},
    {6, "Onde fica a Libéria?", "Libéria", 0, 0, "Monróvia", "Onde fica Monróvia?"},
    {7, "Onde fica a Nigéria?", "Nigéria", 0, 0, "Abuja", "Onde fica Abuja?"},
    {8, "Onde fica a Gâmbia?", "Gâmbia", 0, 0, "Banjul", "Onde fica Banjul?"},
    {9, "Onde fica a África do Sul?", "África\rdo Sul", 0, 0, "Pretória", "Onde fica Pretória?"},
    {10, "Onde fica a Costa do Marfim?", "Costa do\rMarfim", 0, 0, "Iamussucro", "Onde fica Iamussucro?"},
    {11, "Onde fica o Quénia?", "Quénia", 0, 0, "Nairóbi", "Onde fica Nairóbi?"},
    {12, "Onde fica o Chade?", "Chade", 0, 0, "N’Djamena", "Onde fica N’Djamena?"},
    {13, "Onde fica a República Democrática do Congo?", "República\rDemocrática\rdo Congo", 0, 0, "Kinshasa", "Onde fica Kinshasa?"},
    {14, "Onde fica o Sudão?", "Sudão", 0, 0, "Cartum", "Onde fica Cartum?"},
    {15, "Onde fica a Argélia?", "Argélia", 0, 0, "Argel", "Onde fica Argel?"},
    {16, "Onde fica Angola?", "Angola", 0, 0, "Luanda", "Onde fica Luanda?"},
    {17, "Onde fica o Egito?", "Egito", 0, 0, "Cairo", "Onde fica o Cairo?"},
    {18, "Onde fica a Líbia?", "Líbia", 0, 0, "Trípoli", "Onde fica Trípoli?"},
    {19, "Onde fica o Jibuti?", "Jibuti", 0, 0, "Djibuti", "Onde fica Djibuti?"},
    {20, "Onde fica a Tanzânia?", "Tanzânia", 0, 0, "Dodoma", "Onde fica Dodoma?"},
    {21, "Onde fica o Burundi?", "Burundi", 0, 0, "Bujumbura", "Onde fica Bujumbura?"},
    {22, "Onde fica o Ruanda?", "Ruanda", 0, 0, "Kigali", "Onde fica Kigali?"},
    {23, "Onde fica Marrocos?", "Marrocos", 0, 0, "Rabat", "Onde fica Rabat?"},
    {24, "Onde fica o Lesoto?", "Lesoto", 0, 0, "Maseru", "Onde fica Maseru?"},
    {25, "Onde fica a Guiné Equatorial?", "Guiné\rEquatorial", 0, 0, "Malabo", "Onde fica Malabo?"},
    {26, "Onde fica o Zimbabué?", "Zimbabué", 0, 0, "Harare", "Onde fica Harare?"},
    {27, "Onde fica a Zâmbia?", "Zâmbia", 0, 0, "Lusaca", "Onde fica Lusaca?"},
    {28, "Onde fica o Maláui?", "Maláui", 0, 0, "Lilongwe", "Onde fica Lilongwe?"},
    {29, "Onde fica a Suazilândia?", "Suazilândia", 0, 0, "Mbabane", "Onde fica Mbabane?"},
    {30, "Onde fica Madagáscar?", "Madagáscar", 0, 0, "Antananarivo", "Onde fica Antananarivo?"},
    {31, "Onde fica Moçambique?", "Moçambique", 0, 0, "Maputo", "Onde fica Maputo?"},
    {32, "Onde fica a Somália?", "Somália", 0, 0, "Mogadíscio", "Onde fica Mogadíscio?"},
    {33, "Onde fica a Eritreia?", "Eritreia", 0, 0, "Asmara", "Onde fica Asmara?"},
    {34, "Onde fica a Etiópia?", "Etiópia", 0, 0, "Adis Abeba", "Onde fica Adis Abeba?"},
    {35, "Onde fica o Uganda?", "Uganda", 0, 0, "Campala", "Onde fica Campala?"},
    {36, "Onde fica a Mauritânia?", "Mauritânia", 0, 0, "Nouakchott", "Onde fica Nouakchott?"},
    {37, "Onde ficam os Camarões?", "Camarões", 0, 0, "Iaundé", "Onde fica Iaundé?"},
    {38, "Onde fica a Tunísia?", "Tunísia", 0, 0, "Tunes", "Onde fica Tunes?"},
    {39, "Onde fica o Congo?", "Congo", 0, 0, "Brazzaville", "Onde fica Brazzaville?"},
    {40, "Onde fica a Guiné-Bissau?", "Guiné-Bissau", 0, 0, "Bissau", "Onde fica Bissau?"},
    {41, "Onde fica a Guiné?", "Guiné", 0, 0, "Conacri", "Onde fica Conacri?"},
    {42, "Onde fica a Serra Leoa?", "Serra Leoa", 0, 0, "Freetown", "Onde fica Freetown?"},
    {43, "Onde fica o Gabão?", "Gabão", 0, 0, "Libreville", "Onde fica Libreville?"},
    {44, "Onde fica o Togo?", "Togo", 0, 0, "Lomé", "Onde fica Lomé?"},
    {45, "Onde fica o Gana?", "Gana", 0, 0, "Acra", "Onde fica Acra?"},
    {46, "Onde fica o Benim?", "Benim", 0, 0, "Porto Novo", "Onde fica Porto Novo?"},
    {47, "Onde fica o Burquina Faso?", "Burquina", 0, 0, "Uagadugu", "Onde fica Uagadugu?"},
    {48, "Onde fica o Senegal?", "Senegal", 0, 0, "Dacar", "Onde fica Dacar?"},
    {49, "Onde fica São Tomé e Príncipe?", "São Tomé e Príncipe", 0, 0, "São Tomé", "Onde fica São Tomé?"},
    {50, "Onde ficam as Comores?", "Comores", 0, 0, "Moroni", "Onde fica Moroni?"},
    {51, "Onde ficam as Seicheles?", "Seicheles", 0, 0, "Vitória", "Onde fica Vitória?"},
    {52, "Onde fica a Maurícia?", "Maurícia", 0, 0, "Port Louis", "Onde fica Port Louis?"},
    {53, "Onde fica Cabo Verde?", "Cabo Verde", 0, 0, "Praia", "Onde fica Praia?"},
};
constexpr LocalName k_pt_today[] = {
    {21, "Onde fica o Burundi?", "Burundi", 0, 0, "Gitega", "Onde fica Gitega?"},
    {29, "Onde fica o Essuatíni?", "Essuatíni", 0, 0, "Mbabane", "Onde fica Mbabane?"},
    {54, "Onde fica o Sudão do Sul?", "Sudão do Sul", 0, 0, "Juba", "Onde fica Juba?"},
};
constexpr Phrases k_pt_phrases = {
"&Começar", "Re&começar", "O jogo terminou.", "Fim", "jogo n.º ", "Onde fica o país desta bandeira?", "o país desta bandeira?",
};

// العربية: the design's edition, then today's rows where they differ.
constexpr LocalName k_ar[] = {
    {1, "أين تقع النيجر؟", "النيجر", 0, 0, "نيامي", "أين تقع نيامي؟"},
    {2, "أين تقع بوتسوانا؟", "بوتسوانا", 0, 0, "غابورون", "أين تقع غابورون؟"},
    {3, "أين تقع مالي؟", "مالي", 0, 0, "باماكو", "أين تقع باماكو؟"},
    {4, "أين تقع ناميبيا؟", "ناميبيا", 0, 0, "ويندهوك", "أين تقع ويندهوك؟"},
    {5, "أين تقع جمهورية أفريقيا الوسطى؟", "جمهورية أفريقيا\rالوسطى", 322, 216, "بانغي", "أين تقع بانغي؟"},
    {6, "أين تقع ليبيريا؟", "ليبيريا", 0, 0, "مونروفيا", "أين تقع مونروفيا؟"},
    {7, "أين تقع نيجيريا؟", "نيجيريا", 0, 0, "أبوجا", "أين تقع أبوجا؟"},
    {8, "أين تقع غامبيا؟", "غامبيا", 0, 0, "بانجول", "أين تقع بانجول؟"},
    {9, "أين تقع جنوب أفريقيا؟", "جنوب\rأفريقيا", 0, 0, "بريتوريا", "أين تقع بريتوريا؟"},
    {10, "أين تقع ساحل العاج؟", "ساحل\rالعاج", 0, 0, "ياموسوكرو", "أين تقع ياموسوكرو؟"},
    {11, "أين تقع كينيا؟", "كينيا", 0, 0, "نيروبي", "أين تقع نيروبي؟"},
    {12, "أين تقع تشاد؟", "تشاد", 0, 0, "نجامينا", "أين تقع نجامينا؟"},
    {13, "أين تقع جمهورية الكونغو الديمقراطية؟", "جمهورية\rالكونغو\rالديمقراطية", 0, 0, "كينشاسا", "أين تقع كينشاسا؟"},
    {14, "أين تقع السودان؟", "السودان", 0, 0, "الخرطوم", "أين تقع الخرطوم؟"},
    {15, "أين تقع الجزائر؟", "الجزائر", 0, 0, "الجزائر", "أين تقع الجزائر؟"},
    {16, "أين تقع أنغولا؟", "أنغولا", 0, 0, "لواندا", "أين تقع لواندا؟"},
    {17, "أين تقع مصر؟", "مصر", 0, 0, "القاهرة", "أين تقع القاهرة؟"},
    {18, "أين تقع ليبيا؟", "ليبيا", 0, 0, "طرابلس", "أين تقع طرابلس؟"},
    {19, "أين تقع جيبوتي؟", "جيبوتي", 0, 0, "جيبوتي", "أين تقع جيبوتي؟"},
    {20, "أين تقع تنزانيا؟", "تنزانيا", 0, 0, "دودوما", "أين تقع دودوما؟"},
    {21, "أين تقع بوروندي؟", "بوروندي", 0, 0, "بوجمبورا", "أين تقع بوجمبورا؟"},
    {22, "أين تقع رواندا؟", "رواندا", 0, 0, "كيغالي", "أين تقع كيغالي؟"},
    {23, "أين تقع المغرب؟", "المغرب", 0, 0, "الرباط", "أين تقع الرباط؟"},
    {24, "أين تقع ليسوتو؟", "ليسوتو", 0, 0, "ماسيرو", "أين تقع ماسيرو؟"},
    {25, "أين تقع غينيا الاستوائية؟", "غينيا\rالاستوائية", 0, 0, "مالابو", "أين تقع مالابو؟"},
    {26, "أين تقع زيمبابوي؟", "زيمبابوي", 0, 0, "هراري", "أين تقع هراري؟"},
    {27, "أين تقع زامبيا؟", "زامبيا", 0, 0, "لوساكا", "أين تقع لوساكا؟"},
    {28, "أين تقع ملاوي؟", "ملاوي", 0, 0, "ليلونغوي", "أين تقع ليلونغوي؟"},
    {29, "أين تقع سوازيلاند؟", "سوازيلاند", 0, 0, "مباباني", "أين تقع مباباني؟"},
    {30, "أين تقع مدغشقر؟", "مدغشقر", 0, 0, "أنتاناناريفو", "أين تقع أنتاناناريفو؟"},
    {31, "أين تقع موزمبيق؟", "موزمبيق", 0, 0, "مابوتو", "أين تقع مابوتو؟"},
    {32, "أين تقع الصومال؟", "الصومال", 0, 0, "مقديشو", "أين تقع مقديشو؟"},
    {33, "أين تقع إريتريا؟", "إريتريا", 0, 0, "أسمرة", "أين تقع أسمرة؟"},
    {34, "أين تقع إثيوبيا؟", "إثيوبيا", 0, 0, "أديس أبابا", "أين تقع أديس أبابا؟"},
    {35, "أين تقع أوغندا؟", "أوغندا", 0, 0, "كمبالا", "أين تقع كمبالا؟"},
    {36, "أين تقع موريتانيا؟", "موريتانيا", 0, 0, "نواكشوط", "أين تقع نواكشوط؟"},
    {37, "أين تقع الكاميرون؟", "الكاميرون", 0, 0, "ياوندي", "أين تقع ياوندي؟"},
    {38, "أين تقع تونس؟", "تونس", 0, 0, "تونس", "أين تقع تونس؟"},
    {39, "أين تقع الكونغو؟", "الكونغو", 0, 0, "برازافيل", "أين تقع برازافيل؟"},
    {40, "أين تقع غينيا بيساو؟", "غينيا بيساو", 0, 0, "بيساو", "أين تقع بيساو؟"},
    {41, "أين تقع غينيا؟", "غينيا", 0, 0, "كوناكري", "أين تقع كوناكري؟"},
    {42, "أين تقع سيراليون؟", "سيراليون", 0, 0, "فريتاون", "أين تقع فريتاون؟"},
    {43, "أين تقع الغابون؟", "الغابون", 0, 0, "ليبرفيل", "أين تقع ليبرفيل؟"},
    {44, "أين تقع توغو؟", "توغو", 0, 0, "لومي", "أين تقع لومي؟"},
    {45, "أين تقع غانا؟", "غانا", 0, 0, "أكرا", "أين تقع أكرا؟"},
    {46, "أين تقع بنين؟", "بنين", 0, 0, "بورتو نوفو", "أين تقع بورتو نوفو؟"},
    {47, "أين تقع بوركينا فاسو؟", "بوركينا", 0, 0, "واغادوغو", "أين تقع واغادوغو؟"},
    {48, "أين تقع السنغال؟", "السنغال", 0, 0, "داكار", "أين تقع داكار؟"},
    {49, "أين تقع ساو تومي وبرينسيبي؟", "ساو تومي وبرينسيبي", 0, 0, "ساو تومي", "أين تقع ساو تومي؟"},
    {50, "أين تقع جزر القمر؟", "جزر القمر", 0, 0, "موروني", "أين تقع موروني؟"},
    {51, "أين تقع سيشل؟", "سيشل", 0, 0, "فيكتوريا", "أين تقع فيكتوريا؟"},
    {52, "أين تقع موريشيوس؟", "موريشيوس", 617, 437, "بورت لويس", "أين تقع بورت لويس؟"},
    {53, "أين تقع الرأس الأخضر؟", "الرأس الأخضر", 0, 0, "برايا", "أين تقع برايا؟"},
};
constexpr LocalName k_ar_today[] = {
    {21, "أين تقع بوروندي؟", "بوروندي", 0, 0, "جيتيغا", "أين تقع جيتيغا؟"},
    {29, "أين تقع إسواتيني؟", "إسواتيني", 0, 0, "مباباني", "أين تقع مباباني؟"},
    {54, "أين تقع جنوب السودان؟", "جنوب السودان", 0, 0, "جوبا", "أين تقع جوبا؟"},
};
constexpr Phrases k_ar_phrases = {
"&ابدأ", "&ابدأ من جديد", "انتهت اللعبة.", "النهاية", "اللعبة رقم ", "أين يقع بلد هذا العلم؟", "بلد هذا العلم؟",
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

const Phrases *localPhrases(Language language)
{
    switch (language) {
    case Language::English:
        return &k_en_phrases;
    case Language::Portuguese:
        return &k_pt_phrases;
    case Language::Arabic:
        return &k_ar_phrases;
    case Language::French:
        break;
    }
    return nullptr;
}

} // namespace quiz
