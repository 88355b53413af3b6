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
    {19, "Where is Djibouti?", "Djibouti", 0, 0, "Djibouti", "Where is Djibouti City?"},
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
    {39, "Where is the Republic of the Congo?", "Republic of\rthe Congo", 310, 259, "Brazzaville", "Where is Brazzaville?"},
    {40, "Where is Guinea-Bissau?", "Guinea-Bissau", 0, 0, "Bissau", "Where is Bissau?"},
    {41, "Where is Guinea?", "Guinea", 0, 0, "Conakry", "Where is Conakry?"},
    {42, "Where is Sierra Leone?", "Sierra Leone", 0, 0, "Freetown", "Where is Freetown?"},
    {43, "Where is Gabon?", "Gabon", 0, 0, "Libreville", "Where is Libreville?"},
    {44, "Where is Togo?", "Togo", 0, 0, "Lomé", "Where is Lomé?"},
    {45, "Where is Ghana?", "Ghana", 0, 0, "Accra", "Where is Accra?"},
    {46, "Where is Benin?", "Benin", 0, 0, "Porto-Novo", "Where is Porto-Novo?"},
    {47, "Where is Burkina Faso?", "Burkina\rFaso", 0, 0, "Ouagadougou", "Where is Ouagadougou?"},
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
"&Start", "Re&start", "The game is over.", "End", "game no. ", "Where is the country with this flag?", "the country with this flag?",
};
constexpr const char *k_en_flags[] = {
    "three horizontal bands: orange, white, green; an orange disc in the centre",
    "light blue; across the middle, a black horizontal band edged with white",
    "three vertical bands: green, yellow, red",
    "a broad red diagonal band edged with white, from bottom left to top right; at the top left, blue with a yellow sun; at the bottom right, green",
    "four horizontal bands: blue, white, green, yellow; a red vertical band in the middle; a yellow star at the top left",
    "eleven horizontal stripes, red and white; at the top left, a dark blue square with a white star",
    "three vertical bands: green, white, green",
    "three horizontal bands: red, blue, green, separated by two thin white stripes",
    "a green Y on its side edged with white, opening to the left onto a black triangle edged with yellow; red at the top, blue at the bottom",
    "three vertical bands: orange, white, green",
    "three horizontal bands: black, red, green, separated by two thin white stripes; in the centre, a red, black and white shield over two crossed spears",
    "three vertical bands: dark blue, yellow, red",
    "sky blue; a red diagonal band edged with yellow, from bottom left to top right; a yellow star at the top left",
    "three horizontal bands: red, white, black; a green triangle by the flagpole",
    "two vertical bands: green, white; in the centre, a red crescent and star",
    "two horizontal bands: red, black; in the centre, in yellow, half a cogwheel, a machete and a star",
    "three horizontal bands: red, white, black; a golden eagle in the centre",
    "three horizontal bands: red, black (the widest), green; in the centre, a white crescent and star",
    "two horizontal bands: light blue, green; a white triangle by the flagpole, with a red star",
    "a black diagonal band edged with yellow, from bottom left to top right; green at the top left, blue at the bottom right",
    "a white diagonal cross; red at the top and bottom, green on the left and right; in the centre, a white disc with three red stars edged with green",
    "three horizontal bands: sky blue (the widest), yellow, green; a yellow sun at the top right",
    "red; in the centre, a green five-pointed star drawn as one interlaced line",
    "three horizontal bands: blue, white (the widest), green; a black pointed hat in the centre",
    "three horizontal bands: green, white, red; a blue triangle by the flagpole; in the centre, a coat of arms with a tree and six stars",
    "seven horizontal stripes: green, yellow, red, black, red, yellow, green; a white triangle edged with black by the flagpole, with a red star and a yellow bird",
    "green; at the bottom right, three vertical bands: red, black, orange; above them, an orange eagle with spread wings",
    "three horizontal bands: black, red, green; a red rising sun on the black",
    "horizontal bands: blue, yellow, a broad red band, yellow, blue; in the centre, a black and white shield lying across two spears",
    "a white vertical band by the flagpole; two horizontal bands: red, green",
    "three horizontal bands: green, black, yellow, separated by two thin white stripes; a red triangle by the flagpole, with a yellow star, a book, a rifle and a hoe",
    "sky blue; a large white star in the centre",
    "a red triangle from the flagpole to a point on the right; green at the top, light blue at the bottom; in the triangle, a golden wreath of leaves and a branch",
    "three horizontal bands: green, yellow, red; in the centre, a blue disc with a yellow star and rays",
    "six horizontal stripes: black, yellow, red, black, yellow, red; in the centre, a white disc with a crested bird, a crane",
    "green, edged at the top and bottom with a red band; in the centre, a yellow crescent opening upwards beneath a yellow star",
    "three vertical bands: green, red, yellow; a yellow star in the centre",
    "red; in the centre, a white disc with a red crescent and star",
    "a yellow diagonal band, from bottom left to top right; green at the top left, red at the bottom right",
    "a red vertical band by the flagpole, with a black star; two horizontal bands: yellow, green",
    "three vertical bands: red, yellow, green",
    "three horizontal bands: green, white, blue",
    "three horizontal bands: green, yellow, blue",
    "five horizontal stripes, green and yellow; at the top left, a red square with a white star",
    "three horizontal bands: red, yellow, green; a black star in the centre",
    "a green vertical band by the flagpole; two horizontal bands: yellow, red",
    "two horizontal bands: red, green; a yellow star in the centre",
    "three vertical bands: green, yellow, red; a green star in the centre",
    "three horizontal bands: green, yellow (the widest), green; a red triangle by the flagpole; two black stars on the yellow",
    "four horizontal bands: yellow, white, red, blue; a green triangle by the flagpole, with a white crescent and four white stars",
    "five rays spreading from the bottom left corner: blue, yellow, red, white, green",
    "four horizontal bands: red, blue, yellow, green",
    "dark blue; below the middle, three thin horizontal stripes: white, red, white; a circle of ten yellow stars, towards the left",
    "three horizontal bands: black, red, green, separated by two thin white stripes; a blue triangle by the flagpole, with a yellow star",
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
    {19, "Onde fica o Jibuti?", "Jibuti", 0, 0, "Jibuti", "Onde fica a cidade de Jibuti?"},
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
    {47, "Onde fica o Burquina Faso?", "Burquina\rFaso", 0, 0, "Uagadugu", "Onde fica Uagadugu?"},
    {48, "Onde fica o Senegal?", "Senegal", 0, 0, "Dacar", "Onde fica Dacar?"},
    {49, "Onde fica São Tomé e Príncipe?", "São Tomé e Príncipe", 0, 0, "São Tomé", "Onde fica São Tomé?"},
    {50, "Onde ficam as Comores?", "Comores", 0, 0, "Moroni", "Onde fica Moroni?"},
    {51, "Onde ficam as Seicheles?", "Seicheles", 0, 0, "Vitória", "Onde fica Vitória?"},
    {52, "Onde fica a Maurícia?", "Maurícia", 0, 0, "Port Louis", "Onde fica Port Louis?"},
    {53, "Onde fica Cabo Verde?", "Cabo Verde", 0, 0, "Praia", "Onde fica a cidade da Praia?"},
};
constexpr LocalName k_pt_today[] = {
    {21, "Onde fica o Burundi?", "Burundi", 0, 0, "Gitega", "Onde fica Gitega?"},
    {29, "Onde fica o Essuatíni?", "Essuatíni", 0, 0, "Mbabane", "Onde fica Mbabane?"},
    {54, "Onde fica o Sudão do Sul?", "Sudão do Sul", 0, 0, "Juba", "Onde fica Juba?"},
};
constexpr Phrases k_pt_phrases = {
"&Começar", "Re&começar", "O jogo terminou.", "Fim", "jogo n.º ", "Onde fica o país desta bandeira?", "o país desta bandeira?",
};
constexpr const char *k_pt_flags[] = {
    "três faixas horizontais: laranja, branco, verde; um disco laranja ao centro",
    "azul-claro; ao meio, uma faixa horizontal preta orlada de branco",
    "três faixas verticais: verde, amarelo, vermelho",
    "uma larga faixa diagonal vermelha orlada de branco, de baixo à esquerda para cima à direita; em cima à esquerda, azul com um sol amarelo; em baixo à direita, verde",
    "quatro faixas horizontais: azul, branco, verde, amarelo; uma faixa vertical vermelha ao meio; uma estrela amarela em cima à esquerda",
    "onze listas horizontais, vermelhas e brancas; em cima à esquerda, um quadrado azul-escuro com uma estrela branca",
    "três faixas verticais: verde, branco, verde",
    "três faixas horizontais: vermelho, azul, verde, separadas por duas faixas brancas estreitas",
    "um Y deitado verde orlado de branco, aberto para a esquerda sobre um triângulo preto orlado de amarelo; vermelho em cima, azul em baixo",
    "três faixas verticais: laranja, branco, verde",
    "três faixas horizontais: preto, vermelho, verde, separadas por duas faixas brancas estreitas; ao centro, um escudo vermelho, preto e branco sobre duas lanças cruzadas",
    "três faixas verticais: azul-escuro, amarelo, vermelho",
    "azul-celeste; uma faixa diagonal vermelha orlada de amarelo, de baixo à esquerda para cima à direita; uma estrela amarela em cima à esquerda",
    "três faixas horizontais: vermelho, branco, preto; um triângulo verde junto à haste",
    "duas faixas verticais: verde, branco; ao centro, um crescente e uma estrela vermelhos",
    "duas faixas horizontais: vermelho, preto; ao centro, a amarelo, meia roda dentada, uma catana e uma estrela",
    "três faixas horizontais: vermelho, branco, preto; uma águia dourada ao centro",
    "três faixas horizontais: vermelho, preto (a mais larga), verde; ao centro, um crescente e uma estrela brancos",
    "duas faixas horizontais: azul-claro, verde; um triângulo branco junto à haste, com uma estrela vermelha",
    "uma faixa diagonal preta orlada de amarelo, de baixo à esquerda para cima à direita; verde em cima à esquerda, azul em baixo à direita",
    "uma cruz branca em diagonal; vermelho em cima e em baixo, verde à esquerda e à direita; ao centro, um disco branco com três estrelas vermelhas orladas de verde",
    "três faixas horizontais: azul-celeste (a mais larga), amarelo, verde; um sol amarelo em cima à direita",
    "vermelho; ao centro, uma estrela verde de cinco pontas, de traço entrelaçado",
    "três faixas horizontais: azul, branco (a mais larga), verde; um chapéu pontiagudo preto ao centro",
    "três faixas horizontais: verde, branco, vermelho; um triângulo azul junto à haste; ao centro, um brasão com uma árvore e seis estrelas",
    "sete faixas horizontais: verde, amarelo, vermelho, preto, vermelho, amarelo, verde; um triângulo branco orlado de preto junto à haste, com uma estrela vermelha e uma ave amarela",
    "verde; em baixo à direita, três faixas verticais: vermelho, preto, laranja; por cima, uma águia laranja de asas abertas",
    "três faixas horizontais: preto, vermelho, verde; um sol nascente vermelho sobre o preto",
    "faixas horizontais: azul, amarelo, uma larga faixa vermelha, amarelo, azul; ao centro, um escudo preto e branco deitado sobre duas lanças",
    "uma faixa vertical branca junto à haste; duas faixas horizontais: vermelho, verde",
    "três faixas horizontais: verde, preto, amarelo, separadas por duas faixas brancas estreitas; um triângulo vermelho junto à haste, com uma estrela amarela, um livro, uma espingarda e uma enxada",
    "azul-celeste; uma grande estrela branca ao centro",
    "um triângulo vermelho da haste até à ponta direita; verde em cima, azul-claro em baixo; no triângulo, uma coroa de folhas e um ramo dourados",
    "três faixas horizontais: verde, amarelo, vermelho; ao centro, um disco azul com uma estrela amarela e raios",
    "seis faixas horizontais: preto, amarelo, vermelho, preto, amarelo, vermelho; ao centro, um disco branco com uma ave de crista, um grou",
    "verde, orlado em cima e em baixo por uma faixa vermelha; ao centro, um crescente amarelo aberto para cima sob uma estrela amarela",
    "três faixas verticais: verde, vermelho, amarelo; uma estrela amarela ao centro",
    "vermelho; ao centro, um disco branco com um crescente e uma estrela vermelhos",
    "uma faixa diagonal amarela, de baixo à esquerda para cima à direita; verde em cima à esquerda, vermelho em baixo à direita",
    "uma faixa vertical vermelha junto à haste, com uma estrela preta; duas faixas horizontais: amarelo, verde",
    "três faixas verticais: vermelho, amarelo, verde",
    "três faixas horizontais: verde, branco, azul",
    "três faixas horizontais: verde, amarelo, azul",
    "cinco faixas horizontais, verdes e amarelas; em cima à esquerda, um quadrado vermelho com uma estrela branca",
    "três faixas horizontais: vermelho, amarelo, verde; uma estrela preta ao centro",
    "uma faixa vertical verde junto à haste; duas faixas horizontais: amarelo, vermelho",
    "duas faixas horizontais: vermelho, verde; uma estrela amarela ao centro",
    "três faixas verticais: verde, amarelo, vermelho; uma estrela verde ao centro",
    "três faixas horizontais: verde, amarelo (a mais larga), verde; um triângulo vermelho junto à haste; duas estrelas pretas sobre o amarelo",
    "quatro faixas horizontais: amarelo, branco, vermelho, azul; um triângulo verde junto à haste, com um crescente branco e quatro estrelas brancas",
    "cinco raios que partem do canto inferior esquerdo: azul, amarelo, vermelho, branco, verde",
    "quatro faixas horizontais: vermelho, azul, amarelo, verde",
    "azul-escuro; abaixo do meio, três faixas horizontais estreitas: branco, vermelho, branco; um círculo de dez estrelas amarelas, para a esquerda",
    "três faixas horizontais: preto, vermelho, verde, separadas por duas faixas brancas estreitas; um triângulo azul junto à haste, com uma estrela amarela",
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
    {9, "أين يقع جنوب أفريقيا؟", "جنوب\rأفريقيا", 0, 0, "بريتوريا", "أين تقع بريتوريا؟"},
    {10, "أين يقع ساحل العاج؟", "ساحل\rالعاج", 0, 0, "ياموسوكرو", "أين تقع ياموسوكرو؟"},
    {11, "أين تقع كينيا؟", "كينيا", 0, 0, "نيروبي", "أين تقع نيروبي؟"},
    {12, "أين تقع تشاد؟", "تشاد", 0, 0, "نجامينا", "أين تقع نجامينا؟"},
    {13, "أين تقع جمهورية الكونغو الديمقراطية؟", "جمهورية\rالكونغو\rالديمقراطية", 0, 0, "كينشاسا", "أين تقع كينشاسا؟"},
    {14, "أين يقع السودان؟", "السودان", 0, 0, "الخرطوم", "أين تقع الخرطوم؟"},
    {15, "أين تقع الجزائر؟", "الجزائر", 0, 0, "الجزائر", "أين تقع مدينة الجزائر؟"},
    {16, "أين تقع أنغولا؟", "أنغولا", 0, 0, "لواندا", "أين تقع لواندا؟"},
    {17, "أين تقع مصر؟", "مصر", 0, 0, "القاهرة", "أين تقع القاهرة؟"},
    {18, "أين تقع ليبيا؟", "ليبيا", 0, 0, "طرابلس", "أين تقع طرابلس؟"},
    {19, "أين تقع جيبوتي؟", "جيبوتي", 0, 0, "جيبوتي", "أين تقع مدينة جيبوتي؟"},
    {20, "أين تقع تنزانيا؟", "تنزانيا", 0, 0, "دودوما", "أين تقع دودوما؟"},
    {21, "أين تقع بوروندي؟", "بوروندي", 0, 0, "بوجمبورا", "أين تقع بوجمبورا؟"},
    {22, "أين تقع رواندا؟", "رواندا", 0, 0, "كيغالي", "أين تقع كيغالي؟"},
    {23, "أين يقع المغرب؟", "المغرب", 0, 0, "الرباط", "أين تقع الرباط؟"},
    {24, "أين تقع ليسوتو؟", "ليسوتو", 0, 0, "ماسيرو", "أين تقع ماسيرو؟"},
    {25, "أين تقع غينيا الاستوائية؟", "غينيا\rالاستوائية", 0, 0, "مالابو", "أين تقع مالابو؟"},
    {26, "أين تقع زيمبابوي؟", "زيمبابوي", 0, 0, "هراري", "أين تقع هراري؟"},
    {27, "أين تقع زامبيا؟", "زامبيا", 0, 0, "لوساكا", "أين تقع لوساكا؟"},
    {28, "أين تقع ملاوي؟", "ملاوي", 0, 0, "ليلونغوي", "أين تقع ليلونغوي؟"},
    {29, "أين تقع سوازيلاند؟", "سوازيلاند", 0, 0, "مباباني", "أين تقع مباباني؟"},
    {30, "أين تقع مدغشقر؟", "مدغشقر", 0, 0, "أنتاناناريفو", "أين تقع أنتاناناريفو؟"},
    {31, "أين تقع موزمبيق؟", "موزمبيق", 0, 0, "مابوتو", "أين تقع مابوتو؟"},
    {32, "أين يقع الصومال؟", "الصومال", 0, 0, "مقديشو", "أين تقع مقديشو؟"},
    {33, "أين تقع إريتريا؟", "إريتريا", 0, 0, "أسمرة", "أين تقع أسمرة؟"},
    {34, "أين تقع إثيوبيا؟", "إثيوبيا", 0, 0, "أديس أبابا", "أين تقع أديس أبابا؟"},
    {35, "أين تقع أوغندا؟", "أوغندا", 0, 0, "كمبالا", "أين تقع كمبالا؟"},
    {36, "أين تقع موريتانيا؟", "موريتانيا", 0, 0, "نواكشوط", "أين تقع نواكشوط؟"},
    {37, "أين تقع الكاميرون؟", "الكاميرون", 0, 0, "ياوندي", "أين تقع ياوندي؟"},
    {38, "أين تقع تونس؟", "تونس", 0, 0, "تونس", "أين تقع مدينة تونس؟"},
    {39, "أين تقع جمهورية الكونغو؟", "جمهورية\rالكونغو", 310, 259, "برازافيل", "أين تقع برازافيل؟"},
    {40, "أين تقع غينيا بيساو؟", "غينيا بيساو", 0, 0, "بيساو", "أين تقع بيساو؟"},
    {41, "أين تقع غينيا؟", "غينيا", 0, 0, "كوناكري", "أين تقع كوناكري؟"},
    {42, "أين تقع سيراليون؟", "سيراليون", 0, 0, "فريتاون", "أين تقع فريتاون؟"},
    {43, "أين تقع الغابون؟", "الغابون", 0, 0, "ليبرفيل", "أين تقع ليبرفيل؟"},
    {44, "أين تقع توغو؟", "توغو", 0, 0, "لومي", "أين تقع لومي؟"},
    {45, "أين تقع غانا؟", "غانا", 0, 0, "أكرا", "أين تقع أكرا؟"},
    {46, "أين تقع بنين؟", "بنين", 0, 0, "بورتو نوفو", "أين تقع بورتو نوفو؟"},
    {47, "أين تقع بوركينا فاسو؟", "بوركينا\rفاسو", 0, 0, "واغادوغو", "أين تقع واغادوغو؟"},
    {48, "أين تقع السنغال؟", "السنغال", 0, 0, "داكار", "أين تقع داكار؟"},
    {49, "أين تقع ساو تومي وبرينسيبي؟", "ساو تومي وبرينسيبي", 0, 0, "ساو تومي", "أين تقع ساو تومي؟"},
    {50, "أين تقع جزر القمر؟", "جزر القمر", 0, 0, "موروني", "أين تقع موروني؟"},
    {51, "أين تقع سيشل؟", "سيشل", 0, 0, "فيكتوريا", "أين تقع فيكتوريا؟"},
    {52, "أين تقع موريشيوس؟", "موريشيوس", 617, 437, "بورت لويس", "أين تقع بورت لويس؟"},
    {53, "أين يقع الرأس الأخضر؟", "الرأس الأخضر", 0, 0, "برايا", "أين تقع برايا؟"},
};
constexpr LocalName k_ar_today[] = {
    {21, "أين تقع بوروندي؟", "بوروندي", 0, 0, "جيتيغا", "أين تقع جيتيغا؟"},
    {29, "أين تقع إسواتيني؟", "إسواتيني", 0, 0, "مباباني", "أين تقع مباباني؟"},
    {54, "أين يقع جنوب السودان؟", "جنوب السودان", 0, 0, "جوبا", "أين تقع جوبا؟"},
};
constexpr Phrases k_ar_phrases = {
"&بدء", "&بدء من جديد", "انتهت اللعبة.", "النهاية", "اللعبة رقم ", "أين يقع بلد هذا العلم؟", "بلد هذا العلم؟",
};
constexpr const char *k_ar_flags[] = {
    "ثلاثة أشرطة أفقية: برتقالي، أبيض، أخضر؛ قرص برتقالي في الوسط",
    "أزرق فاتح؛ في المنتصف شريط أفقي أسود بحافتين بيضاوين",
    "ثلاثة أشرطة عمودية: أخضر، أصفر، أحمر",
    "شريط قطري أحمر عريض بحافتين بيضاوين، من أسفل اليسار إلى أعلى اليمين؛ في الأعلى على اليسار أزرق مع شمس صفراء؛ في الأسفل على اليمين أخضر",
    "أربعة أشرطة أفقية: أزرق، أبيض، أخضر، أصفر؛ شريط عمودي أحمر في المنتصف؛ نجمة صفراء في الأعلى على اليسار",
    "أحد عشر شريطًا أفقيًا، حمراء وبيضاء؛ في الأعلى على اليسار مربع أزرق داكن فيه نجمة بيضاء",
    "ثلاثة أشرطة عمودية: أخضر، أبيض، أخضر",
    "ثلاثة أشرطة أفقية: أحمر، أزرق، أخضر، يفصل بينها شريطان أبيضان رفيعان",
    "حرف Y أخضر مستلقٍ بحافة بيضاء، مفتوح نحو اليسار على مثلث أسود بحافة صفراء؛ أحمر في الأعلى، أزرق في الأسفل",
    "ثلاثة أشرطة عمودية: برتقالي، أبيض، أخضر",
    "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر، يفصل بينها شريطان أبيضان رفيعان؛ في الوسط درع أحمر وأسود وأبيض فوق رمحين متقاطعين",
    "ثلاثة أشرطة عمودية: أزرق داكن، أصفر، أحمر",
    "أزرق سماوي؛ شريط قطري أحمر بحافتين صفراوين، من أسفل اليسار إلى أعلى اليمين؛ نجمة صفراء في الأعلى على اليسار",
    "ثلاثة أشرطة أفقية: أحمر، أبيض، أسود؛ مثلث أخضر عند السارية",
    "شريطان عموديان: أخضر، أبيض؛ في الوسط هلال ونجمة باللون الأحمر",
    "شريطان أفقيان: أحمر، أسود؛ في الوسط، باللون الأصفر، نصف عجلة مسننة وساطور ونجمة",
    "ثلاثة أشرطة أفقية: أحمر، أبيض، أسود؛ نسر ذهبي في الوسط",
    "ثلاثة أشرطة أفقية: أحمر، أسود (الأعرض)، أخضر؛ في الوسط هلال ونجمة باللون الأبيض",
    "شريطان أفقيان: أزرق فاتح، أخضر؛ مثلث أبيض عند السارية فيه نجمة حمراء",
    "شريط قطري أسود بحافتين صفراوين، من أسفل اليسار إلى أعلى اليمين؛ أخضر في الأعلى على اليسار، أزرق في الأسفل على اليمين",
    "صليب أبيض قطري؛ أحمر في الأعلى والأسفل، أخضر على اليسار واليمين؛ في الوسط قرص أبيض فيه ثلاث نجوم حمراء بحواف خضراء",
    "ثلاثة أشرطة أفقية: أزرق سماوي (الأعرض)، أصفر، أخضر؛ شمس صفراء في الأعلى على اليمين",
    "أحمر؛ في الوسط نجمة خضراء خماسية مرسومة بخط متشابك",
    "ثلاثة أشرطة أفقية: أزرق، أبيض (الأعرض)، أخضر؛ قبعة سوداء مدببة في الوسط",
    "ثلاثة أشرطة أفقية: أخضر، أبيض، أحمر؛ مثلث أزرق عند السارية؛ في الوسط شعار فيه شجرة وست نجوم",
    "سبعة أشرطة أفقية: أخضر، أصفر، أحمر، أسود، أحمر، أصفر، أخضر؛ مثلث أبيض بحافة سوداء عند السارية، فيه نجمة حمراء وطائر أصفر",
    "أخضر؛ في الأسفل على اليمين ثلاثة أشرطة عمودية: أحمر، أسود، برتقالي؛ وفوقها نسر برتقالي باسط جناحيه",
    "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر؛ شمس حمراء مشرقة على الأسود",
    "أشرطة أفقية: أزرق، أصفر، شريط أحمر عريض، أصفر، أزرق؛ في الوسط درع أسود وأبيض ممدود فوق رمحين",
    "شريط عمودي أبيض عند السارية؛ شريطان أفقيان: أحمر، أخضر",
    "ثلاثة أشرطة أفقية: أخضر، أسود، أصفر، يفصل بينها شريطان أبيضان رفيعان؛ مثلث أحمر عند السارية فيه نجمة صفراء وكتاب وبندقية ومعزقة",
    "أزرق سماوي؛ نجمة بيضاء كبيرة في الوسط",
    "مثلث أحمر يمتد من السارية حتى رأسه على اليمين؛ أخضر في الأعلى، أزرق فاتح في الأسفل؛ في المثلث إكليل من الأوراق وغصن باللون الذهبي",
    "ثلاثة أشرطة أفقية: أخضر، أصفر، أحمر؛ في الوسط قرص أزرق فيه نجمة صفراء وأشعة",
    "ستة أشرطة أفقية: أسود، أصفر، أحمر، أسود، أصفر، أحمر؛ في الوسط قرص أبيض فيه طائر ذو عُرف، هو الكركي",
    "أخضر، يحده من الأعلى والأسفل شريط أحمر؛ في الوسط هلال أصفر مفتوح إلى الأعلى تحت نجمة صفراء",
    "ثلاثة أشرطة عمودية: أخضر، أحمر، أصفر؛ نجمة صفراء في الوسط",
    "أحمر؛ في الوسط قرص أبيض فيه هلال ونجمة باللون الأحمر",
    "شريط قطري أصفر، من أسفل اليسار إلى أعلى اليمين؛ أخضر في الأعلى على اليسار، أحمر في الأسفل على اليمين",
    "شريط عمودي أحمر عند السارية فيه نجمة سوداء؛ شريطان أفقيان: أصفر، أخضر",
    "ثلاثة أشرطة عمودية: أحمر، أصفر، أخضر",
    "ثلاثة أشرطة أفقية: أخضر، أبيض، أزرق",
    "ثلاثة أشرطة أفقية: أخضر، أصفر، أزرق",
    "خمسة أشرطة أفقية، خضراء وصفراء؛ في الأعلى على اليسار مربع أحمر فيه نجمة بيضاء",
    "ثلاثة أشرطة أفقية: أحمر، أصفر، أخضر؛ نجمة سوداء في الوسط",
    "شريط عمودي أخضر عند السارية؛ شريطان أفقيان: أصفر، أحمر",
    "شريطان أفقيان: أحمر، أخضر؛ نجمة صفراء في الوسط",
    "ثلاثة أشرطة عمودية: أخضر، أصفر، أحمر؛ نجمة خضراء في الوسط",
    "ثلاثة أشرطة أفقية: أخضر، أصفر (الأعرض)، أخضر؛ مثلث أحمر عند السارية؛ نجمتان سوداوان على الأصفر",
    "أربعة أشرطة أفقية: أصفر، أبيض، أحمر، أزرق؛ مثلث أخضر عند السارية فيه هلال أبيض وأربع نجوم بيضاء",
    "خمسة أشعة تنطلق من الزاوية السفلى اليسرى: أزرق، أصفر، أحمر، أبيض، أخضر",
    "أربعة أشرطة أفقية: أحمر، أزرق، أصفر، أخضر",
    "أزرق داكن؛ تحت المنتصف ثلاثة أشرطة أفقية رفيعة: أبيض، أحمر، أبيض؛ دائرة من عشر نجوم صفراء نحو اليسار",
    "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر، يفصل بينها شريطان أبيضان رفيعان؛ مثلث أزرق عند السارية فيه نجمة صفراء",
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

std::span<const char *const> localFlagDescriptions(Language language)
{
    switch (language) {
    case Language::English:
        return k_en_flags;
    case Language::Portuguese:
        return k_pt_flags;
    case Language::Arabic:
        return k_ar_flags;
    case Language::French:
        break;
    }
    return {};
}

} // namespace quiz
